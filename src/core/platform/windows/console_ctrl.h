#pragma once

// The termination request a Windows console program can answer: Ctrl+C on its
// console. A server started without a window still has a console of its own, hidden;
// the Java runtime answers Ctrl+C by running its shutdown hooks, in which the game
// server saves its world, where TerminateProcess would end it on the spot.

#include <windows.h>

namespace hy::platform::win {

// Sends Ctrl+C to every process attached to the console of process `pid`. The caller
// holds a handle on that process, so that its id cannot be reused meanwhile. This
// process attaches to that console for the moment of sending (under a lock of its own:
// a process has at most one console) and ignores the event itself; a console of its
// own, if it had one, is taken back afterwards. False when the process has no console
// to attach to (a windowed program) or the event could not be sent.
bool send_ctrl_c(DWORD pid);

// True for a moment after send_ctrl_c: a Ctrl+C that reaches this process then is the
// one it sent, not a request to end it.
bool own_ctrl_c_expected();

} // namespace hy::platform::win
