// The ring of the last hour of figures: what is dropped, peaks, gaps for missing
// values and for pauses, and the nearest sample for hovering.

#include "core/run/stat_history.h"

#include <QtTest>

using namespace hy::stat_history;

Q_DECLARE_METATYPE(std::vector<hy::stat_history::Run>)

namespace {

constexpr qint64 T0 = 1'700'000'000'000;
constexpr qint64 STEP = 2000;

// A sample at step `i` with `cpu` (negative: missing).
Sample at_step(int i, double cpu)
{
    Sample s;
    s.t_ms = T0 + i * STEP;
    if (cpu >= 0)
        s.cpu = cpu;
    return s;
}

} // namespace

class TestStatHistory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void an_hour_is_kept()
    {
        StatHistory h;
        const int polls = StatHistory::CAPACITY + 250;
        for (int i = 0; i < polls; ++i)
            h.add(at_step(i, i));
        QCOMPARE(h.size(), StatHistory::CAPACITY);
        QCOMPARE(*h.at(0).cpu, double(polls - StatHistory::CAPACITY));
        QCOMPARE(*h.current(Series::Cpu), double(polls - 1));
        QCOMPARE(*h.peak(Series::Cpu), double(polls - 1));

        // Slower polls: the hour, not the ring's size, is the limit.
        StatHistory slow;
        for (int i = 0; i < 100; ++i)
            slow.add({T0 + i * 60'000, double(i), {}, {}});
        QCOMPARE(slow.size(), 61); // minutes 39 to 99, an hour apart at most
        QCOMPARE(*slow.at(0).cpu, 39.0);
    }

    void peaks_and_current()
    {
        StatHistory h;
        QVERIFY(!h.peak(Series::Ram));
        QVERIFY(!h.current(Series::Ram));
        h.add({T0, 5, 900, 2});
        h.add({T0 + STEP, 40, 1200, 0});
        h.add({T0 + 2 * STEP, {}, {}, {}}); // the server went down
        QVERIFY(!h.current(Series::Cpu));   // shown as "—", not 0
        QCOMPARE(*h.peak(Series::Cpu), 40.0);
        QCOMPARE(*h.peak(Series::Ram), 1200.0);
        QCOMPARE(*h.peak(Series::Players), 2.0);
        // A restarted server carries on in the same history.
        h.add({T0 + 3 * STEP, 1, 300, 0});
        QCOMPARE(h.size(), 4);
        QCOMPARE(*h.peak(Series::Cpu), 40.0);
    }

    void runs_data()
    {
        QTest::addColumn<QList<double>>("cpu"); // per step; negative: missing
        QTest::addColumn<QList<int>>("pauses"); // steps after which the page rested a minute
        QTest::addColumn<std::vector<Run>>("runs");
        QTest::addRow("all present") << QList<double>{1, 2, 3} << QList<int>{} << std::vector<Run>{{0, 2}};
        QTest::addRow("missing values split, zero does not")
            << QList<double>{1, -1, 0, 0, -1, -1, 5} << QList<int>{} << std::vector<Run>{{0, 0}, {2, 3}, {6, 6}};
        QTest::addRow("nothing present") << QList<double>{-1, -1} << QList<int>{} << std::vector<Run>{};
        QTest::addRow("a pause splits") << QList<double>{1, 2, 3, 4} << QList<int>{1}
                                        << std::vector<Run>{{0, 1}, {2, 3}};
    }

    void runs()
    {
        QFETCH(QList<double>, cpu);
        QFETCH(QList<int>, pauses);
        QFETCH(std::vector<Run>, runs);
        StatHistory h;
        qint64 t = T0;
        for (int i = 0; i < cpu.size(); ++i) {
            Sample s = at_step(0, cpu[i]);
            s.t_ms = t;
            h.add(s);
            t += pauses.contains(i) ? 60'000 : STEP;
        }
        QCOMPARE(h.runs(Series::Cpu), runs);
    }

    void nearest_sample_with_a_value()
    {
        StatHistory h;
        for (int i = 0; i < 10; ++i)
            h.add(at_step(i, i == 5 ? -1 : i));
        QCOMPARE(h.nearest(Series::Cpu, T0 + 3 * STEP + 100), std::optional<int>(3));
        const auto around_gap = h.nearest(Series::Cpu, T0 + 5 * STEP);
        QVERIFY(around_gap == 4 || around_gap == 6);                            // never the missing one
        QCOMPARE(h.nearest(Series::Cpu, T0 + 60 * STEP), std::optional<int>()); // far from any
    }

    void the_clock_set_back_starts_afresh()
    {
        StatHistory h;
        h.add(at_step(10, 1));
        h.add(at_step(11, 2));
        h.add(at_step(3, 3));
        QCOMPARE(h.size(), 1);
        QCOMPARE(*h.current(Series::Cpu), 3.0);
    }
};

QTEST_GUILESS_MAIN(TestStatHistory)
#include "test_stat_history.moc"
