#include "core/server_stop.h"

#include "core/launch.h"
#include "core/mc_control.h"
#include "core/runtime.h"

#include <thread>

namespace hy::server_stop {

namespace {

std::optional<launch::ProcessHandle> running_proc(const QString& server_dir)
{
    try {
        if (auto proc = launch::find_server_proc(server_dir); proc && proc->is_running())
            return proc;
    } catch (...) {
        // Process discovery failed: as if nothing ran.
    }
    return std::nullopt;
}

} // namespace

void stop(const StopTarget& t, const StopTiming& timing) noexcept
{
    try {
        runtime::REGISTRY.mark_stop(t.server_id, t.reason);
        // Taken before the command, so that the wait is for this very process and not
        // for one that a start script's restart loop puts in its place.
        const auto before = running_proc(t.server_dir);
        bool asked = false;
        if (t.rcon_password) {
            try {
                mc_control::rcon_command(QStringLiteral("127.0.0.1"), t.rcon_port, *t.rcon_password, QStringLiteral("stop"));
                asked = true;
            } catch (...) {
                // No console to ask: the process is ended below.
            }
        }
        if (asked) {
            const auto started = std::chrono::steady_clock::now();
            if (before)
                before->wait(timing.max_wait);
            const auto waited = std::chrono::steady_clock::now() - started;
            if (waited < timing.min_wait)
                std::this_thread::sleep_for(timing.min_wait - waited);
        }
        if (const auto left = running_proc(t.server_dir))
            launch::terminate_proc(*left, timing.terminate_timeout_s);
        runtime::REGISTRY.end_launcher(t.server_id);
    } catch (...) {
        // Out of memory: whatever was done stays done.
    }
}

} // namespace hy::server_stop
