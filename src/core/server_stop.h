#pragma once

#include "core/runtime.h"

#include <QString>

#include <chrono>
#include <optional>

// The server page's stop: ask the server to stop over RCON, give it time to save its
// world, then end whatever of it is left. Blocking; runs on a worker thread so that
// the window stays responsive meanwhile.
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
};

// 1. With a password, RCON "stop". 2. When that succeeded, wait for the Java process
// that ran before the command to end, within the bounds above. 3. terminate_proc any
// Java process still running from the folder. 4. End what is left of the registry
// row's launcher (a start script that would start the server again); the row and its
// captured lines stay. Any thread; never throws; every step is bounded.
void stop(const StopTarget& target, const StopTiming& timing = {}) noexcept;

} // namespace hy::server_stop
