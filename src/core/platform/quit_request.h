#pragma once

// The system asking the application to end: on Linux the termination signal (log-out,
// shutdown, `kill`), the interrupt (Ctrl+C in the terminal that started it) and the
// hang-up (that terminal closed); on Windows the console's control events (Ctrl+C,
// Ctrl+Break, its console closed, log-off, shutdown) and the end of the session
// (WM_QUERYENDSESSION, WM_ENDSESSION). Without this, each of them ends the process on
// the spot, with a live backup's saving still off. Plain standard C++ (no Qt).

#include <chrono>
#include <functional>

namespace hy::platform {

// Starts listening, once per process (a later call does nothing and returns false).
// `on_request` runs on a thread of the platform layer's own, never inside a signal
// handler, once for each request (requests that come together may be told once); it
// should only hand the request to the application's own thread and return. A signal
// whose default was "ignore" when this was called (a start through `nohup`, say) stays
// ignored. False when nothing could be set up; the system's defaults then stay.
bool listen_for_quit_requests(std::function<void()> on_request);

// Called by the application once its quit has done what must be done before the
// process ends (saving turned back on, say). On Windows the console closed, log-off,
// shutdown and the session's end let the process be ended as soon as their handler
// returns: those handlers wait for this call, at most `QUIT_WAIT`. Elsewhere, and for
// the other requests, it changes nothing. Any thread; any number of times.
void quit_request_handled();

// The longest a Windows handler waits for quit_request_handled(): the system itself
// ends a process that takes longer than about that.
inline constexpr std::chrono::seconds QUIT_WAIT{20};

} // namespace hy::platform
