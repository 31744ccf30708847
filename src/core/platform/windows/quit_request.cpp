#include "core/platform/quit_request.h"

#include "core/platform/windows/console_ctrl.h"

#include <windows.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace hy::platform {

namespace {

// Set once, before any handler can run; never freed (handlers may run until the end).
std::function<void()>* g_on_request = nullptr;

std::mutex g_mutex;
std::condition_variable g_handled_cv;
bool g_handled = false;

void request() noexcept
{
    try {
        (*g_on_request)();
    } catch (...) {
        // The application's side says nothing here; the next request tries again.
    }
}

// For the requests after which the system ends the process once the handler returns.
void request_and_wait() noexcept
{
    request();
    std::unique_lock lock(g_mutex);
    g_handled_cv.wait_for(lock, QUIT_WAIT, [] { return g_handled; });
}

// Runs on a thread the system makes for the event.
BOOL WINAPI on_console_event(DWORD type)
{
    switch (type) {
    case CTRL_C_EVENT:
        if (win::own_ctrl_c_expected())
            return TRUE; // the one this process sent to a server's console
        request();
        return TRUE;
    case CTRL_BREAK_EVENT: request(); return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT: request_and_wait(); return TRUE;
    default: return FALSE;
    }
}

// A hidden top-level window (message-only windows are not told of the session's end).
// Once WM_ENDSESSION has returned the session may end the process at any moment, so
// it returns only once the application has quit.
LRESULT CALLBACK on_session_message(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_QUERYENDSESSION: return TRUE; // the end may come; the quit begins when it does
    case WM_ENDSESSION:
        if (wparam)
            request_and_wait();
        return 0;
    default: return ::DefWindowProcW(hwnd, message, wparam, lparam);
    }
}

void session_window_thread(std::promise<bool> made)
{
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = on_session_message;
    wc.hInstance = instance;
    wc.lpszClassName = L"HearthyardSessionEnd";
    const HWND hwnd = ::RegisterClassExW(&wc) ? ::CreateWindowExW(0, wc.lpszClassName, L"", WS_OVERLAPPED, 0, 0, 0, 0,
                                                                  nullptr, nullptr, instance, nullptr)
                                              : nullptr;
    made.set_value(hwnd != nullptr);
    if (!hwnd)
        return;
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

} // namespace

bool listen_for_quit_requests(std::function<void()> on_request)
{
    static std::atomic<bool> listening{false};
    if (listening.exchange(true))
        return false;
    g_on_request = new std::function<void()>(std::move(on_request));

    const bool console = ::SetConsoleCtrlHandler(on_console_event, TRUE) != 0;
    bool session = false;
    try {
        std::promise<bool> made;
        std::future<bool> window = made.get_future();
        std::thread(session_window_thread, std::move(made)).detach();
        session = window.get();
    } catch (...) {
        session = false; // no thread to be had: the console's events still come
    }
    return console || session;
}

void quit_request_handled()
{
    {
        std::lock_guard lock(g_mutex);
        g_handled = true;
    }
    g_handled_cv.notify_all();
}

} // namespace hy::platform
