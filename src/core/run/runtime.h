#pragma once

#include "core/run/console_capture.h"
#include "core/run/processes.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

// The servers started in this run of the application, with the last lines each one
// printed. Whether a server runs is never decided here (process discovery does that);
// the registry remembers what this run started, for the console and the exit prompt.
namespace hy::runtime {

// One row of the registry. Shared between the table, the row's console reader and any
// poll that looked it up; it lives as long as the longest of them. Only `log` and
// `output_ended` change after the row is made, and only from the reader.
struct RunningServer {
    RunningServer(QString id, QString dir, QString k, processes::ChildHandle child)
        : server_id(std::move(id)), server_dir(std::move(dir)), kind(std::move(k)), popen(std::move(child))
    {
    }

    const QString server_id;
    const QString server_dir;
    const QString kind;
    // What the launcher started: Java for a vanilla server, the start script's
    // interpreter for a pack.
    const processes::ChildHandle popen;
    console_capture::LineRing log;
    // Set once the reader has read the output to its end (or the pipe failed).
    std::atomic<bool> output_ended{false};
    // Set by a stop path before it acts; never cleared (a row is made per start).
    std::atomic<int> stop_reason{0};
    // When the row was made, in milliseconds since the epoch.
    const qint64 started_ms = QDateTime::currentMSecsSinceEpoch();
};

using RunningServerPtr = std::shared_ptr<RunningServer>;

// Who asked a server to stop, recorded on its row by the stop paths before they
// begin, so that an end can be told from a crash.
enum class StopReason : int {
    None = 0,    // nobody: an end now is the server's own doing
    Page,        // the server page's stop
    ClosePrompt, // stop() from the close prompt
    Hang,        // ended because it stopped answering (to be restarted)
};

// How the row's server ended, as far as this run can tell.
enum class EndKind {
    Running,       // the launcher's child has not ended
    Stopped,       // a stop path asked for it (see `reason`)
    StoppedInGame, // exit code 0 after the game's own "Stopping server" (a /stop typed in the game)
    Crashed,       // ended by itself or killed, nobody asked
};

struct Outcome {
    EndKind kind = EndKind::Running;
    StopReason reason = StopReason::None;
    std::optional<int> exit_code; // 128 + n for a child ended by signal n
};

// Looks at the row's child (non-blocking); any thread.
Outcome outcome(RunningServer& row);

// Threads: every member runs on the UI thread, and only the UI thread changes the
// table; get() is also called from poll threads, and end_launcher() (which changes no
// row) from the server page's stop worker. One lock guards the table.
class RuntimeRegistry {
public:
    // Starts the server unless this run's row for it still has a live child, in
    // which case that row is returned and nothing is launched. Kinds: "vanilla",
    // "modpack" and "bmc5" (started like "modpack"); any other fails with
    // "Tipo no soportado". A launch failure leaves the table as it was.
    RunningServerPtr start(const QString& server_id, const QString& kind, const QString& server_dir, int ram_gb);

    // Ends what is left of the row's server without asking it anything: the termination
    // request to the launcher's child and its process group, then the Java process
    // found by process discovery (up to 15 s, then killed), then whatever of the
    // launcher's child is left (a start script that would start the server again).
    // Drops the row. Throws when process discovery fails; the row then stays. The
    // stop that saves the world first is server_stop::stop_and_drop.
    void end(const QString& server_id, const QString& server_dir);

    // Records on the id's row, if any, that a stop was asked for, before the stop
    // path ends anything. The first reason recorded stays.
    void mark_stop(const QString& server_id, StopReason reason);

    // The ids of the table whose server still runs: the launcher's child has not ended,
    // or a Java process runs from the row's folder. What the exit prompt asks about.
    QStringList list_still_running_ids() const;

    // Ends what is left of the launcher's child of the row (a start script still
    // running after its Java has ended), keeping the row: for the page's own stop,
    // after its Java has been ended.
    void end_launcher(const QString& server_id);

    // True while the row's child has not ended.
    bool is_running(const QString& server_id) const;

    // The row, or null. Safe from any thread.
    RunningServerPtr get(const QString& server_id) const;

    // Every id in the table, in the order in which ids were first put in; servers
    // whose process has ended stay listed until end().
    QStringList list_running_ids() const;

    // The table's rows, in table order.
    std::vector<std::pair<QString, RunningServerPtr>> snapshot() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<QString, RunningServerPtr>> m_running;
};

// Whether a row's server still runs: its launcher's child is alive, or else
// `java_runs` (process discovery on the row's folder) says so; a failing discovery
// counts as not running. Asked only when the child has ended.
bool still_runs(bool launcher_alive, const std::function<bool()>& java_runs);

// The one registry of the process. Made before main() runs and never destroyed, so
// that threads still running at exit never meet a destroyed registry.
extern RuntimeRegistry& REGISTRY;

} // namespace hy::runtime
