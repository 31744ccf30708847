#pragma once

// The system's requests that the application end (log-out, shutdown, a termination
// signal, Ctrl+C in its terminal) taken through the same quit as closing the window:
// backups under way turn saving back on before the process ends. Nobody is there to
// answer a question during such a quit, so the close path reads requested() and
// answers for the user.
namespace hy::quit_requests {

// UI thread, once, before the event loop runs. Each request then asks the
// application to quit on the UI thread: its windows are closed as at a close by hand
// and the event loop ends (a window that refuses does not keep it running). False
// when the platform could not listen.
bool listen();

// Whether the system asked the application to quit. Any thread.
bool requested();

// Also set when the window system starts a quit of its own at the session's end
// (aboutToQuit comes before it closes the windows); tests set it back.
void set_requested(bool on);

// Called once the quit has done what must be done before the process ends; the
// system's handlers that hold its end back until then let it go.
void handled();

} // namespace hy::quit_requests
