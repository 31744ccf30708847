#pragma once

#include <QtGlobal>

#include <optional>

// Telling a hung server from one still starting: a server counts as not responding
// only once it has answered the status ping at least once and has then failed it for
// a whole window without a single answer. Pure; the caller feeds it the ping results
// of one run of the server, while its process lives.
namespace hy::hang_watch {

constexpr qint64 WINDOW_MS = 60 * 1000;

struct State {
    bool answered_once = false;
    std::optional<qint64> failing_since; // the first failure after the last answer
};

// The state after one ping at `now_ms` (any steady clock).
State observe(State state, bool answered, qint64 now_ms);

// True when the pings have failed for `window_ms` in a row after an answer.
bool not_responding(const State& state, qint64 now_ms, qint64 window_ms = WINDOW_MS);

} // namespace hy::hang_watch
