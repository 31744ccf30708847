#include "core/run/server_poll.h"

#include "core/base/log.h"
#include "core/rcon/mc_control.h"
#include "core/run/console_notes.h"
#include "core/run/launch.h"
#include "core/run/runtime.h"

#include <chrono>
#include <thread>

namespace hy::server_poll {

bool start_settled(const StatusSnapshot& s) { return s.proc.value_or(false) && s.online && s.maxp; }

namespace {

// Not a static QString: polls may still run while the process exits.
QString local_host() { return QStringLiteral("127.0.0.1"); }

void read_process(const PollTarget& t, StatusSnapshot& s)
{
    s.proc = false;
    const auto proc = t.scan ? t.scan->find(t.server_dir) : launch::find_server_proc(t.server_dir);
    if (!proc || !proc->is_running())
        return;
    s.pid = proc->pid();
    const unsigned cpus = platform::logical_cpu_count();
    if (const auto pct = proc->cpu_percent())
        s.cpu = *pct / (cpus > 0 ? cpus : 1);
    if (const auto rss = proc->rss_bytes())
        s.ram_mb = double(*rss) / 1024.0 / 1024.0;
    s.proc = true;
}

} // namespace

SharedScan::SharedScan(QStringList server_dirs) : m_dirs(std::move(server_dirs)) {}

std::optional<launch::ProcessHandle> SharedScan::find(const QString& server_dir)
{
    std::call_once(m_once, [this] {
        try {
            m_found = launch::find_server_procs(m_dirs);
        } catch (...) {
            m_error = std::current_exception();
        }
    });
    if (m_error)
        std::rethrow_exception(m_error);
    const auto i = m_dirs.indexOf(server_dir);
    if (i < 0 || static_cast<size_t>(i) >= m_found.size())
        return std::nullopt;
    return m_found[static_cast<size_t>(i)];
}

StatusSnapshot poll(const PollTarget& t) noexcept
{
    StatusSnapshot s;
    try {
        read_process(t, s);
    } catch (...) {
        log::dropped(log::run(), "process discovery for a poll");
        s = StatusSnapshot{};
        s.proc = false;
    }

    QStringList names;
    if (t.rcon_password) {
        try {
            names = mc_control::parse_list_players(
                mc_control::rcon_command(local_host(), t.rcon_port, *t.rcon_password, QStringLiteral("list")));
        } catch (...) {
            log::expected(log::run(), "asking the server for its players");
            names.clear();
        }
    }

    try {
        const auto status = mc_control::query_status(local_host(), t.port);
        s.online = status.online;
        s.maxp = status.max;
        if (names.isEmpty())
            names = status.names;
    } catch (...) {
        log::expected(log::run(), "the status ping");
        // Counts stay unknown; the names are those from RCON.
    }
    s.names = names;

    try {
        if (!t.server_id.isEmpty()) {
            std::shared_ptr<const console_capture::LineRing> ring;
            if (const auto row = runtime::REGISTRY.get(t.server_id)) {
                if (row->popen) {
                    s.launcher_pid = row->popen->pid();
                    s.launcher_exit = row->popen->exit_code();
                    // Once the launcher has ended, its last lines are what tell why:
                    // give the reader a moment to take them from the pipe.
                    for (int i = 0; s.launcher_exit && !row->output_ended.load() && i < 50; ++i)
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
                ring = std::shared_ptr<const console_capture::LineRing>(row, &row->log);
            } else {
                ring = console_notes::ring_of(t.server_id); // a server an earlier run started
            }
            if (ring) {
                auto tail = ring->copy_since(t.log_ring == ring->id() ? t.log_seen : 0);
                s.log = std::move(tail.lines);
                s.log_ring = ring->id();
                s.log_first = tail.first;
                s.log_end = tail.end;
            }
        }
    } catch (...) {
        log::dropped(log::run(), "copying the console for a poll");
        s.log.clear();
        s.log_ring = 0;
    }
    return s;
}

} // namespace hy::server_poll
