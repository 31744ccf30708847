#include "core/run/server_stop.h"

#include "core/base/i18n.h"
#include "core/base/log.h"
#include "core/rcon/mc_control.h"
#include "core/run/runtime.h"
#include "core/server/server_folder.h"
#include "core/server/server_manager.h"

#include <thread>

namespace hy::server_stop {

namespace {

// How long servers asked to stop over RCON at exit may take to save their worlds and
// end, before they are ended.
constexpr auto kSaveWait = 60s;

std::optional<launch::ProcessHandle> running_proc(const QString& server_dir)
{
    try {
        if (auto proc = launch::find_server_proc(server_dir); proc && proc->is_running())
            return proc;
    } catch (...) {
        log::dropped(log::run(), "process discovery for a stop");
        // Process discovery failed: as if nothing ran.
    }
    return std::nullopt;
}

} // namespace

StopTarget target_of(const QString& server_id, const QString& server_dir) noexcept
{
    StopTarget t;
    try {
        t.server_id = server_id;
        t.server_dir = server_dir;
        t.rcon_password = server_folder::read_rcon_password(server_dir);
        if (const auto entry = server_manager::get_server(server_id))
            t.rcon_port = server_manager::rcon_port(*entry);
    } catch (...) {
        log::dropped(log::run(), "reading the catalogue for a stop");
        // The catalogue cannot be read: the default port.
    }
    return t;
}

Asked ask(const StopTarget& t) noexcept
{
    Asked asked;
    try {
        asked.before = running_proc(t.server_dir);
        if (t.rcon_password) {
            mc_control::rcon_command(QStringLiteral("127.0.0.1"), t.rcon_port, *t.rcon_password,
                                     QStringLiteral("stop"));
            asked.took = true;
        }
    } catch (...) {
        log::dropped(log::run(), "asking the server to stop");
        // No console to ask: the process is ended by whoever asked.
    }
    return asked;
}

void wait_for(const Asked& asked, std::chrono::steady_clock::time_point deadline) noexcept
{
    try {
        if (!asked.took || !asked.before)
            return;
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left > std::chrono::steady_clock::duration::zero())
            asked.before->wait(std::chrono::duration_cast<std::chrono::milliseconds>(left));
    } catch (...) {
        log::dropped(log::run(), "waiting for a server to stop");
    }
}

namespace {

// Waits for the server that took "stop" to save and end: the Java seen at the ask (or,
// when discovery had missed it, the first one found while the launcher runs), then the
// launcher's script for the grace. A Java that appears after the first one ended is a
// restart loop's, not waited for. False when the bound passed with the Java running.
bool wait_for_save(const Asked& asked, const StopTarget& t, const StopTiming& timing,
                   std::chrono::steady_clock::time_point deadline) noexcept
{
    try {
        using clock = std::chrono::steady_clock;
        const runtime::RunningServerPtr row = runtime::REGISTRY.get(t.server_id);
        const auto launcher_alive = [&] { return row && row->popen && !row->popen->exit_code(); };
        const auto left = [&] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now());
        };
        std::optional<launch::ProcessHandle> java = asked.before;
        for (;;) {
            if (left().count() <= 0)
                return !(java && java->is_running());
            if (!java)
                java = running_proc(t.server_dir);
            if (java && java->is_running()) {
                java->wait(std::min(left(), std::chrono::milliseconds(500)));
                continue;
            }
            if (java || !launcher_alive())
                break; // the server ended (or nothing of it runs)
            row->popen->wait(std::min(left(), std::chrono::milliseconds(200)));
        }
        const auto grace_end = std::min(deadline, clock::now() + timing.script_grace);
        while (launcher_alive() && clock::now() < grace_end && !running_proc(t.server_dir))
            row->popen->wait(std::chrono::milliseconds(100));
        return true;
    } catch (...) {
        log::dropped(log::run(), "waiting for a server's save");
        return false;
    }
}

} // namespace

void stop(const StopTarget& t, const StopTiming& timing) noexcept
{
    try {
        runtime::REGISTRY.mark_stop(t.server_id, t.reason);
        const Asked asked = ask(t);
        const auto started = std::chrono::steady_clock::now();
        if (asked.took) {
            if (!wait_for_save(asked, t, timing, started + timing.max_wait)) {
                // Never silently: the console says the save was cut.
                if (const auto row = runtime::REGISTRY.get(t.server_id)) {
                    row->log.append(QStringList{
                        i18n::tr("server_stop", "[Hearthyard] The server did not finish saving within %1 seconds; "
                                                "it is being ended.")
                            .arg(std::chrono::duration_cast<std::chrono::seconds>(timing.max_wait).count())});
                }
                qCWarning(log::run).noquote() << "the server in" << t.server_dir << "did not end within"
                                              << timing.max_wait.count() << "ms of \"stop\"; ending it";
            }
            const auto waited = std::chrono::steady_clock::now() - started;
            if (waited < timing.min_wait)
                std::this_thread::sleep_for(timing.min_wait - waited);
        }
        if (const auto left = running_proc(t.server_dir))
            launch::terminate_proc(*left, timing.terminate_timeout_s);
        runtime::REGISTRY.end_launcher(t.server_id);
    } catch (...) {
        log::dropped(log::run(), "stopping a server");
        // Out of memory: whatever was done stays done.
    }
}

void stop_and_drop(const QString& server_id, const QString& server_dir, runtime::RuntimeRegistry& registry)
{
    registry.mark_stop(server_id, runtime::StopReason::ClosePrompt);
    const auto asked = ask(target_of(server_id, server_dir));
    wait_for(asked, std::chrono::steady_clock::now() + kSaveWait);
    registry.end(server_id, server_dir);
}

void stop_all(runtime::RuntimeRegistry& registry)
{
    const auto rows = registry.snapshot();
    // Every server is asked first, so that they all save their worlds at once and the
    // wait is the longest save, not the sum of them.
    std::vector<Asked> asked;
    asked.reserve(rows.size());
    for (const auto& [id, row] : rows) {
        registry.mark_stop(id, runtime::StopReason::ClosePrompt);
        asked.push_back(ask(target_of(id, row->server_dir)));
    }
    const auto deadline = std::chrono::steady_clock::now() + kSaveWait;
    for (const auto& a : asked)
        wait_for(a, deadline);
    for (const auto& [id, row] : rows) {
        try {
            registry.end(id, row->server_dir);
        } catch (...) {
            log::dropped(log::run(), "stopping a server at exit");
            // The next server is still stopped.
        }
    }
}

} // namespace hy::server_stop
