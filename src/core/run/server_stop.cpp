#include "core/run/server_stop.h"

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

void stop(const StopTarget& t, const StopTiming& timing) noexcept
{
    try {
        runtime::REGISTRY.mark_stop(t.server_id, t.reason);
        const Asked asked = ask(t);
        const auto started = std::chrono::steady_clock::now();
        if (asked.took) {
            wait_for(asked, started + timing.max_wait);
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
