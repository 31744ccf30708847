#include "core/platform/windows/console_ctrl.h"

#include <atomic>
#include <chrono>
#include <mutex>

namespace hy::platform::win {

namespace {

using Clock = std::chrono::steady_clock;

// Until when a Ctrl+C that reaches this process is one it sent. The event arrives on
// a thread of its own, possibly after the console has been let go again.
std::atomic<Clock::rep> g_ignore_until{0};
constexpr auto kIgnoreFor = std::chrono::seconds(2);

BOOL WINAPI ignore_own_ctrl_c(DWORD type)
{
    if (type != CTRL_C_EVENT)
        return FALSE;
    return own_ctrl_c_expected() ? TRUE : FALSE;
}

} // namespace

bool own_ctrl_c_expected() { return Clock::now().time_since_epoch().count() < g_ignore_until.load(); }

bool send_ctrl_c(DWORD pid)
{
    static std::mutex console_lock;
    const std::lock_guard lock(console_lock);
    // A handler routine, not SetConsoleCtrlHandler(nullptr, TRUE): that flag would be
    // inherited by every server started afterwards, which would then ignore Ctrl+C.
    static const bool handler_set = ::SetConsoleCtrlHandler(ignore_own_ctrl_c, TRUE) != 0;
    if (!handler_set)
        return false; // the event would end this process too

    g_ignore_until.store((Clock::now() + kIgnoreFor).time_since_epoch().count());
    // A process has at most one console: one of its own (started from a terminal) is
    // let go for the moment and taken back afterwards.
    bool had_console = false;
    BOOL attached = ::AttachConsole(pid);
    if (!attached && ::GetLastError() == ERROR_ACCESS_DENIED) {
        had_console = true;
        ::FreeConsole();
        attached = ::AttachConsole(pid);
    }
    bool sent = false;
    if (attached) {
        sent = ::GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0) != 0;
        ::FreeConsole();
    }
    if (had_console)
        ::AttachConsole(ATTACH_PARENT_PROCESS);
    return sent;
}

} // namespace hy::platform::win
