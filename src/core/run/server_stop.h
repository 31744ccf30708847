#pragma once

#include "core/run/launch.h"
#include "core/run/runtime.h"

#include <QString>

#include <chrono>
#include <optional>

// Stopping a server so that it saves its world: ask it over RCON to stop, give it
// time to save, then end whatever of it is left. Blocking; the server page runs it on a
// worker thread so that the window stays responsive meanwhile, the exit on the UI
// thread.
namespace hy::server_stop {

using namespace std::chrono_literals;

struct StopTarget {
    QString server_id; // its registry row, if this run started it
    QString server_dir;
    int rcon_port = 25575;
    std::optional<QString> rcon_password; // none: no RCON is tried, no wait
    // Recorded on the registry row first, so that the end is not taken for a crash.
    runtime::StopReason reason = runtime::StopReason::Page;
};

struct StopTiming {
    // After a successful "stop": the server's Java process is waited for at least
    // min_wait (a start script may still be between two processes) and at most
    // max_wait (a large world can take long to save; ending it while it writes can
    // damage it).
    std::chrono::milliseconds min_wait = 2s;
    std::chrono::milliseconds max_wait = 60s;
    double terminate_timeout_s = 15.0; // terminate_proc's wait before it kills
    // After the Java's end, the start script's own end is waited for this long (a
    // script may clean up; a restart loop would start the server again).
    std::chrono::milliseconds script_grace = 3s;
};

// The target of a catalogue server: the entry's rcon_port (25575 when it or the
// catalogue cannot be read) and the folder's password. Never throws.
StopTarget target_of(const QString& server_id, const QString& server_dir) noexcept;

// The "stop" command sent, or not.
struct Asked {
    bool took = false;                           // the server accepted the command
    std::optional<launch::ProcessHandle> before; // its Java process when it was asked
};

// With a password, sends RCON "stop". The Java process is taken before the command, so
// that a wait is for this very process and not for one that a start script's restart
// loop puts in its place. Never throws; bounded by the RCON client's time-outs.
Asked ask(const StopTarget& target) noexcept;

// Waits until the asked server's Java process has ended, or the deadline has passed.
void wait_for(const Asked& asked, std::chrono::steady_clock::time_point deadline) noexcept;

// 1. ask(). 2. When the server took the command, wait for it to save and end within
// the bounds above: its Java process (the one seen at the ask, or one found later
// while the launcher still runs), then the launcher's start script for the grace.
// A server still running at the bound gets a line in its console saying that it is
// being ended. 3. terminate_proc any Java process still running from the folder.
// 4. End what is left of the registry row's launcher (a start script that would start
// the server again); the row and its captured lines stay. Any thread; never throws;
// every step is bounded.
void stop(const StopTarget& target, const StopTiming& timing = {}) noexcept;

// The stop of the exit prompt for a server this run started: where its RCON password
// is known, the "stop" command first and a wait (up to a minute) for its Java process
// to end; then the registry ends what is left and drops the row (RuntimeRegistry::end).
// Throws when process discovery fails; the row then stays.
void stop_and_drop(const QString& server_id, const QString& server_dir,
                   runtime::RuntimeRegistry& registry = runtime::REGISTRY);

// stop_and_drop() for every row, in table order, the RCON requests all sent before the
// one shared wait; a failure moves on to the next row. Blocks until every row has been
// handled.
void stop_all(runtime::RuntimeRegistry& registry = runtime::REGISTRY);

} // namespace hy::server_stop
