// The page's three graphs of the last hour, drawn by StatGraph (QPainter) and by Qt
// Charts (QChartView with a QLineSeries each, date-time and value axes), in turn over
// several rounds (A B, B A, ...). Each side holds a full hour (1800 samples per
// series) and takes one new sample per "poll", then paints all three graphs once, as
// the page does every two seconds while the graphs are on screen. Prints the CPU time
// per poll, the share of one core that makes at one poll every two seconds, and the
// median ratio.
//
//   bench_stat_graph [polls per round, default 300] [rounds, default 6]
//   (offscreen unless QT_QPA_PLATFORM is set)

#include "bench_support.h"
#include "core/run/stat_history.h"
#include "ui/theme.h"
#include "ui/widgets/stat_graph.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

using namespace hy;
using stat_history::Sample;
using stat_history::Series;
using stat_history::StatHistory;

namespace {

// Time between two samples: 1800 samples of 2000 ms make 3,600,000 ms, the full hour.
constexpr qint64 STEP_MS = 2000;
// A fixed start instead of the clock, so every run of the program feeds the same timestamps.
constexpr qint64 T0 = 1'700'000'000'000;

double cpu_seconds()
{
    // User and system time of the whole process, all threads included. Time spent waiting does not
    // count, and callers use differences between two readings.
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The figures of poll `i`: a slowly wandering CPU share, memory and players.
Sample sample_at(qint64 i)
{
    // Depends on `i` alone, so the data can be repeated. All three figures are set, which
    // ChartsSide::add needs because it dereferences them without a check.
    Sample s;
    s.t_ms = T0 + i * STEP_MS;
    s.cpu = 3 + 2 * std::sin(double(i) / 40) + double(i % 7) / 10;
    s.ram_mb = 1800 + 200 * std::sin(double(i) / 300);
    // Integer division makes steps: polls 0 to 149 give 0 players, 150 to 299 give 1, and after 5
    // the count returns to 0 at poll 900.
    s.players = double((i / 150) % 6);
    return s;
}

// The common face of both contestants, so that run() puts them through the same loop. The virtual
// destructor is needed because run() deletes them through a Side pointer.
class Side {
public:
    virtual ~Side() = default;
    virtual void add(const Sample& s) = 0;
    virtual void paint() = 0;
    virtual int points() const = 0; // per series, what the graph now draws
};

class PainterSide : public Side {
public:
    PainterSide()
    {
        auto* layout = new QVBoxLayout(&m_host);
        const auto fmt = [](double v) { return QString::number(v, 'f', 1); };
        // The three graphs read the one m_history, so a single add() feeds them all. m_host is
        // their parent and deletes them.
        m_graphs = {
            new ui::StatGraph(&m_history, Series::Cpu, QStringLiteral("CPU"), fmt, theme::paint::ACCENT, 5, &m_host),
            new ui::StatGraph(&m_history, Series::Ram, QStringLiteral("RAM"), fmt, theme::paint::GRAPH_RAM, 256,
                              &m_host),
            new ui::StatGraph(&m_history, Series::Players, QStringLiteral("PLAYERS"), fmt, theme::paint::GRAPH_PLAYERS,
                              5, &m_host)};
        for (auto* g : m_graphs)
            layout->addWidget(g);
        m_host.resize(900, 480);
        m_host.show();
    }
    void add(const Sample& s) override { m_history.add(s); }
    void paint() override
    {
        // repaint() draws at once, where update() would queue the paint and could merge several
        // into one.
        for (auto* g : m_graphs)
            g->repaint();
    }
    int points() const override { return m_history.size(); }

private:
    QWidget m_host;
    StatHistory m_history;
    std::vector<ui::StatGraph*> m_graphs;
};

class ChartsSide : public Side {
public:
    ChartsSide()
    {
        auto* layout = new QVBoxLayout(&m_host);
        // This order, CPU, RAM, players, must match the `values` array in add(), which pairs them
        // by index.
        for (const QColor& colour : {theme::paint::ACCENT, theme::paint::GRAPH_RAM, theme::paint::GRAPH_PLAYERS}) {
            auto* chart = new QChart;
            chart->legend()->hide();
            chart->setBackgroundBrush(theme::paint::GRAPH_BACKGROUND);
            chart->setAnimationOptions(QChart::NoAnimation);
            auto* series = new QLineSeries;
            QPen pen(colour, 1); // the same one-pixel line as StatGraph draws
            pen.setCosmetic(true);
            series->setPen(pen);
            chart->addSeries(series);
            auto* x = new QDateTimeAxis;
            x->setFormat(QStringLiteral("HH:mm"));
            auto* y = new QValueAxis;
            chart->addAxis(x, Qt::AlignBottom);
            chart->addAxis(y, Qt::AlignLeft);
            // An axis can be attached only after both it and the series have been added to the
            // chart.
            series->attachAxis(x);
            series->attachAxis(y);
            // The view takes ownership of the chart, and m_host owns the view, so the pointers
            // kept in m_charts need no delete.
            auto* view = new QChartView(chart, &m_host);
            view->setRenderHint(QPainter::Antialiasing);
            layout->addWidget(view);
            m_charts.push_back({view, series, x, y});
        }
        m_host.resize(900, 480);
        m_host.show();
    }
    void add(const Sample& s) override
    {
        const double values[] = {*s.cpu, *s.ram_mb, *s.players};
        for (size_t i = 0; i < m_charts.size(); ++i) {
            auto& c = m_charts[i];
            c.series->append(double(s.t_ms), values[i]);
            // Drops the oldest points, as a full hour has to stay at CAPACITY: the append that
            // goes one over removes one.
            while (c.series->count() > StatHistory::CAPACITY)
                c.series->remove(0);
            // The peak only grows, so the axis does not shrink when a high value leaves the
            // window.
            c.peak = std::max(c.peak, values[i]);
            c.x->setRange(QDateTime::fromMSecsSinceEpoch(s.t_ms - StatHistory::WINDOW_MS),
                          QDateTime::fromMSecsSinceEpoch(s.t_ms));
            // A peak of 5 gives a range of 0 to 6.5. The added 1 keeps the range from being empty
            // while the peak is 0, as with the players at the start.
            c.y->setRange(0, c.peak * 1.1 + 1);
        }
    }
    void paint() override
    {
        // A QChartView is a scroll area whose scene is drawn on the viewport, so that is the
        // widget to repaint.
        for (auto& c : m_charts)
            c.view->viewport()->repaint();
    }
    // One chart speaks for all, since add() appends to and trims every series alike.
    int points() const override { return int(m_charts.front().series->count()); }

private:
    struct Chart {
        QChartView* view;
        QLineSeries* series;
        QDateTimeAxis* x;
        QValueAxis* y;
        double peak = 0;
    };
    QWidget m_host;
    std::vector<Chart> m_charts;
};

struct Result {
    double ms_per_poll = 0;
    int points = 0;
};

// Measures one side, built afresh. `next` moves on by CAPACITY + polls, 2100 by default, so
// timestamps keep rising from run to run.
Result run(bool charts, int polls, qint64& next)
{
    std::unique_ptr<Side> side =
        charts ? std::unique_ptr<Side>(new ChartsSide) : std::unique_ptr<Side>(new PainterSide);
    for (int i = 0; i < StatHistory::CAPACITY; ++i)
        side->add(sample_at(next++)); // a full hour first
    // The first paint and the pending show and layout events are dealt with before the clock is
    // read, so set-up is not charged to the polls.
    side->paint();
    QCoreApplication::processEvents();

    const double before = cpu_seconds();
    for (int i = 0; i < polls; ++i) {
        side->add(sample_at(next++));
        side->paint();
        // Inside the timed loop on purpose: work that a side leaves to the event loop counts as
        // its cost too.
        QCoreApplication::processEvents();
    }
    Result r;
    // Seconds to milliseconds, per poll: 0.6 s over 300 polls is 2 ms.
    r.ms_per_poll = (cpu_seconds() - before) * 1000.0 / polls;
    r.points = side->points();
    return r;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setStyleSheet(theme::dark_qss());
    // atoi gives 0 for text that is not a number, which becomes 10 here, so run() does not divide
    // by zero.
    const int polls = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 6;

    std::vector<double> ours, theirs, ratios;
    bool same = true;
    qint64 next = 0;
    for (int r = 0; r < rounds; ++r) {
        Result a, b;
        if (r % 2 == 0) {
            a = run(false, polls, next);
            b = run(true, polls, next);
        } else {
            b = run(true, polls, next);
            a = run(false, polls, next);
        }
        // The times compare only if both sides draw the same full hour. A single round that
        // differs makes the exit code 1, while the ratio has no influence on it.
        same = same && a.points == b.points && a.points == StatHistory::CAPACITY;
        std::printf("round %d: StatGraph %.3f ms/poll, Qt Charts %.3f ms/poll (%d / %d points per series)\n", r,
                    a.ms_per_poll, b.ms_per_poll, a.points, b.points);
        ours.push_back(a.ms_per_poll);
        theirs.push_back(b.ms_per_poll);
        ratios.push_back(a.ms_per_poll / b.ms_per_poll);
    }
    const double a = bench::median(ours), b = bench::median(theirs);
    std::printf("three graphs of an hour, %d polls per round, %d rounds, medians:\n", polls, rounds);
    // One poll every 2000 ms turns milliseconds into percent by dividing by 20: 2 ms of 2000 ms is
    // 0.1 %.
    std::printf("  StatGraph (QPainter): %.3f ms per poll = %.3f %% of one core at one poll per 2 s\n", a, a / 20.0);
    std::printf("  Qt Charts:            %.3f ms per poll = %.3f %% of one core at one poll per 2 s\n", b, b / 20.0);
    std::printf("  ratio StatGraph / Qt Charts: %.2f (median of per-round ratios)%s\n", bench::median(ratios),
                same ? "" : "  (the sides drew DIFFERENT numbers of points)");
    return same ? 0 : 1;
}
