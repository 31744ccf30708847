#include "core/health/restart_policy.h"

#include <algorithm>
#include <iterator>

namespace hy::restart_policy {

Decision decide(const std::vector<Event>& history)
{
    Decision d;
    if (history.empty() || history.back().kind != EventKind::Crash)
        return d;

    std::vector<qint64> crashes;
    for (const Event& e : history) {
        if (e.kind == EventKind::Crash)
            crashes.push_back(e.at_ms);
    }
    const qint64 last = crashes.back();
    d.crashes_in_window = static_cast<int>(
        std::count_if(crashes.begin(), crashes.end(), [&](qint64 t) { return t <= last && last - t < WINDOW_MS; }));
    if (d.crashes_in_window >= GIVE_UP_COUNT) {
        d.verdict = Verdict::GiveUp;
        return d;
    }

    int streak = 1;
    for (size_t i = crashes.size() - 1; i > 0 && crashes[i] - crashes[i - 1] < WINDOW_MS; --i)
        ++streak;
    const int steps = static_cast<int>(std::size(DELAYS_MS));
    d.verdict = Verdict::Restart;
    d.delay_ms = DELAYS_MS[std::min(streak, steps) - 1];
    return d;
}

std::vector<Event> pruned(std::vector<Event> history)
{
    if (history.empty())
        return history;
    const qint64 newest = history.back().at_ms;
    // The streak can reach back further than the window, but never needs more than
    // the delay table's length of crashes.
    const size_t keep = std::size(DELAYS_MS) + GIVE_UP_COUNT;
    std::vector<Event> out;
    for (const Event& e : history) {
        if (newest - e.at_ms < 3 * WINDOW_MS)
            out.push_back(e);
    }
    if (out.size() > keep)
        out.erase(out.begin(), out.end() - static_cast<std::ptrdiff_t>(keep));
    return out;
}

} // namespace hy::restart_policy
