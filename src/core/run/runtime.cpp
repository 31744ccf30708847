#include "core/run/runtime.h"

#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/base/log.h"
#include "core/run/launch.h"

#include <chrono>
#include <system_error>
#include <thread>

namespace hy::runtime {

RuntimeRegistry& REGISTRY = *new RuntimeRegistry;

namespace {

using namespace std::chrono_literals;

// How long a launcher's child (a start script) may take to end by itself once its
// Java has ended, before it and its process group are killed.
constexpr auto kLauncherGrace = 1000ms;

// The console reader of one row: reads the child's output until the pipe ends (the
// child and everything that inherited the pipe have ended), appending each line to the
// row's ring. Owns a share of the row, so the row outlives the table's interest in it.
// Nothing waits for it; it must never throw.
void read_console(const RunningServerPtr& row) noexcept
{
    try {
        // The lines stay raw bytes until a page copies them: the reader only finds the
        // line ends and copies each line into its ring slot, one lock per read.
        console_capture::LineSplitter splitter;
        console_capture::LineSplitter::Lines lines;
        std::vector<char> buffer(64 * 1024);
        for (;;) {
            const auto n = row->popen->read_output(buffer.data(), buffer.size());
            if (n <= 0)
                break;
            splitter.feed_raw(buffer.data(), static_cast<qsizetype>(n), lines);
            if (!lines.empty()) {
                row->log.append(lines);
                lines.clear();
            }
        }
        splitter.finish_raw(lines);
        if (!lines.empty())
            row->log.append(lines);
    } catch (...) {
        log::dropped(log::run(), "reading a server's console");
        // Out of memory: the lines already kept stay.
    }
    row->output_ended.store(true);
}

void end_launcher_child(platform::ChildProcess& child)
{
    if (child.exit_code() || child.wait(kLauncherGrace))
        return;
    child.kill();
    child.wait(2000ms);
}

} // namespace

RunningServerPtr RuntimeRegistry::start(const QString& server_id, const QString& kind, const QString& server_dir,
                                        int ram_gb)
{
    const bool vanilla = kind == QLatin1String("vanilla");
    if (!vanilla && kind != QLatin1String("modpack") && kind != QLatin1String("bmc5"))
        throw Error(i18n::tr("runtime", "Tipo no soportado"));
    if (auto row = get(server_id); row && is_running(server_id))
        return row;

    processes::ChildHandle child =
        vanilla ? launch::start_vanilla_server(server_dir, ram_gb) : launch::start_modpack_server(server_dir, ram_gb);
    auto row = std::make_shared<RunningServer>(server_id, server_dir, kind, child);
    try {
        std::thread([row] { read_console(row); }).detach();
    } catch (const std::system_error& e) {
        // A server whose output nobody reads would stall once the pipe is full.
        child->kill();
        child->wait(2000ms);
        throw Error(i18n::tr("runtime", "Cannot read the server's output: %1").arg(QString::fromUtf8(e.what())));
    }

    std::lock_guard lock(m_mutex);
    for (auto& [id, existing] : m_running) {
        if (id == server_id) {
            existing = row;
            return row;
        }
    }
    m_running.emplace_back(server_id, row);
    return row;
}

Outcome outcome(RunningServer& row)
{
    Outcome o;
    o.reason = static_cast<StopReason>(row.stop_reason.load());
    o.exit_code = row.popen ? row.popen->exit_code() : std::optional<int>(0);
    if (!o.exit_code)
        return o; // still running
    if (o.reason != StopReason::None) {
        o.kind = EndKind::Stopped;
        return o;
    }
    if (*o.exit_code == 0) {
        // The game's orderly stop prints this among its very last lines; after a crash
        // it prints it too, below the crash's own lines.
        const QStringList lines = row.log.copy();
        bool stopping = false;
        for (qsizetype i = lines.size() - 1; i >= 0 && i >= lines.size() - 40; --i) {
            if (lines[i].contains(QLatin1String("crash report has been saved")) ||
                lines[i].contains(QLatin1String("Encountered an unexpected exception")))
                break;
            if (lines[i].contains(QLatin1String("]: Stopping server"))) {
                stopping = true;
                break;
            }
        }
        if (stopping) {
            o.kind = EndKind::StoppedInGame;
            return o;
        }
    }
    o.kind = EndKind::Crashed;
    return o;
}

void RuntimeRegistry::mark_stop(const QString& server_id, StopReason reason)
{
    if (const RunningServerPtr row = get(server_id)) {
        int none = 0;
        row->stop_reason.compare_exchange_strong(none, static_cast<int>(reason));
    }
}

void RuntimeRegistry::end(const QString& server_id, const QString& server_dir)
{
    const RunningServerPtr row = get(server_id);
    if (row && row->popen)
        row->popen->terminate(); // a child that has ended already is no error

    if (const auto proc = launch::find_server_proc(server_dir); proc && proc->is_running())
        launch::terminate_proc(*proc);

    if (row && row->popen)
        end_launcher_child(*row->popen);

    std::lock_guard lock(m_mutex);
    std::erase_if(m_running, [&](const auto& entry) { return entry.first == server_id; });
}

void RuntimeRegistry::end_launcher(const QString& server_id)
{
    if (const RunningServerPtr row = get(server_id); row && row->popen)
        end_launcher_child(*row->popen);
}

bool RuntimeRegistry::is_running(const QString& server_id) const
{
    const RunningServerPtr row = get(server_id);
    return row && row->popen && !row->popen->exit_code();
}

RunningServerPtr RuntimeRegistry::get(const QString& server_id) const
{
    std::lock_guard lock(m_mutex);
    for (const auto& [id, row] : m_running) {
        if (id == server_id)
            return row;
    }
    return nullptr;
}

QStringList RuntimeRegistry::list_running_ids() const
{
    QStringList ids;
    for (const auto& entry : snapshot())
        ids.append(entry.first);
    return ids;
}

bool still_runs(bool launcher_alive, const std::function<bool()>& java_runs)
{
    if (launcher_alive)
        return true;
    try {
        return java_runs();
    } catch (...) {
        log::dropped(log::run(), "process discovery for a row");
        return false; // process discovery failed: as for the cards, nothing runs
    }
}

QStringList RuntimeRegistry::list_still_running_ids() const
{
    QStringList ids;
    for (const auto& [id, row] : snapshot()) {
        const bool launcher_alive = row->popen && !row->popen->exit_code();
        if (still_runs(launcher_alive, [&, dir = row->server_dir] {
                const auto proc = launch::find_server_proc(dir);
                return proc && proc->is_running();
            }))
            ids.append(id);
    }
    return ids;
}

std::vector<std::pair<QString, RunningServerPtr>> RuntimeRegistry::snapshot() const
{
    std::lock_guard lock(m_mutex);
    return m_running;
}

} // namespace hy::runtime
