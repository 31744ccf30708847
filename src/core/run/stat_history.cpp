/*
 * Keeps timed samples in a ring allocated once and answers questions about them by position,
 * counted from the oldest. add() keeps the times in non-decreasing order and inside the window,
 * which the gap test in runs() relies on. Positions handed out by runs() and nearest() hold only
 * until the next add(), which may drop samples and shift them.
 */
#include "core/run/stat_history.h"

#include <cstdlib>

namespace hy::stat_history {

std::optional<double> value_of(const Sample& s, Series series)
{
    switch (series) {
    case Series::Cpu: return s.cpu;
    case Series::Ram: return s.ram_mb;
    case Series::Players: return s.players;
    }
    return std::nullopt;
}

StatHistory::StatHistory() : m_ring(CAPACITY) {}

const Sample& StatHistory::at(int i) const { return m_ring[(m_head + i) % CAPACITY]; }

void StatHistory::drop_oldest()
{
    m_head = (m_head + 1) % CAPACITY;
    --m_count;
}

void StatHistory::add(const Sample& sample)
{
    if (m_count > 0 && sample.t_ms < at(m_count - 1).t_ms)
        m_count = 0; // the clock went back: times before it would be drawn in the future
    while (m_count > 0 && sample.t_ms - at(0).t_ms > WINDOW_MS)
        drop_oldest();
    if (m_count == CAPACITY)
        drop_oldest();
    // The slot after the newest: in a full ring with head 5, the drop gives head 6 and count 1799,
    // and (6 + 1799) % 1800 is 5, the slot just freed.
    m_ring[(m_head + m_count) % CAPACITY] = sample;
    ++m_count;
}

std::optional<double> StatHistory::current(Series series) const
{
    if (m_count == 0)
        return std::nullopt;
    return value_of(at(m_count - 1), series);
}

std::optional<double> StatHistory::peak(Series series) const
{
    std::optional<double> best;
    for (int i = 0; i < m_count; ++i) {
        const auto v = value_of(at(i), series);
        if (v && (!best || *v > *best))
            best = v;
    }
    return best;
}

std::vector<Run> StatHistory::runs(Series series) const
{
    std::vector<Run> out;
    bool open = false;
    for (int i = 0; i < m_count; ++i) {
        if (!value_of(at(i), series)) {
            open = false;
            continue;
        }
        // An open run means that sample i - 1 exists and has a value. A step of exactly 10000 ms
        // still joins.
        if (open && at(i).t_ms - at(i - 1).t_ms <= MAX_STEP_MS) {
            out.back().last = i;
        } else {
            out.push_back({i, i});
            open = true;
        }
    }
    return out;
}

std::optional<int> StatHistory::nearest(Series series, qint64 t_ms) const
{
    std::optional<int> best;
    // One above the limit, so that the strict comparison accepts a sample exactly 10000 ms away;
    // of two equally near, the older wins.
    qint64 best_distance = MAX_STEP_MS + 1;
    for (int i = 0; i < m_count; ++i) {
        if (!value_of(at(i), series))
            continue;
        const qint64 d = std::llabs(at(i).t_ms - t_ms);
        if (d < best_distance) {
            best = i;
            best_distance = d;
        }
    }
    return best;
}

} // namespace hy::stat_history
