#pragma once

#include <QtGlobal>

#include <vector>

// When a server that crashed is started again. A pure function of what happened to the
// server, so that the back-off can be checked without waiting for it: the first restart
// follows quickly, later ones wait longer, and a server that keeps crashing is left
// alone instead of being restarted in a loop.
namespace hy::restart_policy {

constexpr qint64 WINDOW_MS = 10 * 60 * 1000; // crashes this close together count as one run of trouble
constexpr int GIVE_UP_COUNT = 3;             // that many within the window: no more restarts
constexpr qint64 DELAYS_MS[] = {5000, 15000, 60000};

enum class EventKind {
    Crash,    // the server ended without being asked to, or was ended for hanging
    UserStop, // the user stopped it (the page's stop, the close prompt)
};

struct Event {
    qint64 at_ms = 0; // any clock, the same for every event
    EventKind kind = EventKind::Crash;
};

enum class Verdict {
    None,    // nothing to do: the last event was not a crash
    Restart, // start it again after delay_ms
    GiveUp,  // GIVE_UP_COUNT crashes within WINDOW_MS: leave it stopped
};

struct Decision {
    Verdict verdict = Verdict::None;
    qint64 delay_ms = 0;
    int crashes_in_window = 0;
};

// `history` oldest first. Only the crashes count: a user stop cancels a restart that
// its crash asked for, but clears neither the back-off nor the count. The delay grows
// with the crashes that followed each other by less than WINDOW_MS (5 s, 15 s, then
// 60 s); a server that ran WINDOW_MS without crashing starts again at 5 s.
Decision decide(const std::vector<Event>& history);

// The history without what can no longer matter (crashes older than WINDOW_MS before
// the newest event, beyond the last few).
std::vector<Event> pruned(std::vector<Event> history);

} // namespace hy::restart_policy
