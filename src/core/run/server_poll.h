#pragma once

#include "core/run/launch.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// One look at a server: its Java process with CPU and memory, the players by RCON and
// by the status ping, and the console lines this run captured. Runs on a poll thread;
// touches no widget and no catalogue entry, only the values it is handed.
namespace hy::server_poll {

// What one poll found. Missing values stay empty: every step swallows its failures.
struct StatusSnapshot {
    std::optional<bool> proc;     // a Java process runs from the server folder
    std::optional<double> cpu;    // its CPU use, percent of the whole computer
    std::optional<double> ram_mb; // its resident memory in MB (bytes / 1024 / 1024)
    std::optional<qint64> pid;
    std::optional<int> online; // players online, from the status ping
    std::optional<int> maxp;   // maximum players, from the status ping
    QStringList names;         // players online, by RCON or else the ping's sample
    QStringList log;           // copy of the registry's captured lines, oldest first
    // This run's launcher child of the server (Java itself for a vanilla server, the
    // start script for a pack): its process id, and its exit code once it has ended.
    // Both empty when this run did not start the server.
    std::optional<qint64> launcher_pid;
    std::optional<int> launcher_exit;
    // The registry's captured lines in `log` are those after the target's log_seen
    // when it names this ring, else all.
    std::uint64_t log_ring = 0;  // the ring they come from (0: none)
    std::uint64_t log_first = 0; // the number of the line before log[0]
    std::uint64_t log_end = 0;   // the number of the ring's last line
};

// One walk over the process table shared by polls started together: the first poll
// that asks makes it for every folder, the others wait for it and take their answer.
// Any thread.
class SharedScan {
public:
    explicit SharedScan(QStringList server_dirs);
    // The process of `server_dir`, one of the folders given (another finds nothing).
    // Throws what the walk threw, to every caller.
    std::optional<launch::ProcessHandle> find(const QString& server_dir);

private:
    const QStringList m_dirs;
    std::once_flag m_once;
    std::vector<std::optional<launch::ProcessHandle>> m_found;
    std::exception_ptr m_error;
};

// Whether a start has come through: the Java process runs and the game port answers
// the status ping. A start's grace period ends at the first such poll.
bool start_settled(const StatusSnapshot& s);

// The values a poll works on, taken from the catalogue entry on the UI thread.
struct PollTarget {
    QString server_dir;
    int port = 25565;
    int rcon_port = 25575;
    QString server_id;
    std::optional<QString> rcon_password; // none: no RCON is tried
    // What the caller has of the console already: the lines up to log_seen of ring
    // log_ring. Only later lines are copied.
    std::uint64_t log_ring = 0;
    std::uint64_t log_seen = 0;
    // Shared with the polls started at the same time; none: a walk of its own.
    std::shared_ptr<SharedScan> scan;
};

// Blocking, any thread, never throws. The slow parts (process enumeration, RCON, the
// status ping) are each bounded by their own time-limits.
StatusSnapshot poll(const PollTarget& target) noexcept;

} // namespace hy::server_poll
