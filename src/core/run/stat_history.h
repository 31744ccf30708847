#pragma once

#include <QtGlobal>

#include <optional>
#include <utility>
#include <vector>

// The last hour of a server's live figures (CPU, memory, players), one sample per poll,
// in a ring of fixed size held in memory for as long as the server's page lives, so a
// restart of the server keeps it. A figure the poll could not have is a gap, never a
// zero. UI thread.
namespace hy::stat_history {

enum class Series { Cpu, Ram, Players };

struct Sample {
    qint64 t_ms = 0;           // when the poll's result arrived, milliseconds since the epoch
    std::optional<double> cpu; // percent of the whole computer
    std::optional<double> ram_mb;
    std::optional<double> players;
};

std::optional<double> value_of(const Sample& s, Series series);

// A run of consecutive samples [first, last] that all have a value, plotted as one line.
struct Run {
    int first = 0;
    int last = 0;
    bool operator==(const Run&) const = default;
};

class StatHistory {
public:
    static constexpr qint64 WINDOW_MS = 60 * 60 * 1000;
    // One hour of polls every two seconds.
    static constexpr int CAPACITY = 1800;
    // Samples further apart than this are not joined: the page rested (hidden) or polls
    // stalled in between, and a line across would show figures nobody measured.
    static constexpr qint64 MAX_STEP_MS = 10 * 1000;

    StatHistory();

    // Adds the newest sample. Samples more than an hour older than it, and the oldest
    // beyond CAPACITY, are dropped. A sample older than the newest one (the clock was
    // set back) starts the history afresh.
    void add(const Sample& sample);

    int size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    // Oldest first: 0 is the oldest kept, size() - 1 the newest.
    const Sample& at(int i) const;

    // The newest sample's value (none when it has none, or when there are no samples).
    std::optional<double> current(Series series) const;
    // The largest value kept; none when no sample has one.
    std::optional<double> peak(Series series) const;
    // The stretches to draw as lines, oldest first: broken where a value is missing and
    // where two samples are more than MAX_STEP_MS apart.
    std::vector<Run> runs(Series series) const;
    // The sample nearest to `t_ms` with a value, within MAX_STEP_MS; none otherwise.
    std::optional<int> nearest(Series series, qint64 t_ms) const;

private:
    void drop_oldest();

    std::vector<Sample> m_ring;
    int m_head = 0; // index of the oldest sample in m_ring
    int m_count = 0;
};

} // namespace hy::stat_history
