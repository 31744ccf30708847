// The back-off after crashes, as a pure function of what happened and when.

#include "core/health/restart_policy.h"

#include <QtTest>

using namespace hy::restart_policy;

namespace {

constexpr qint64 S = 1000;
constexpr qint64 MIN = 60 * S;

// "c@0 u@30" : a crash at 0 s, a user stop at 30 s.
std::vector<Event> history(const QString& text)
{
    std::vector<Event> out;
    for (const QString& item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto parts = item.split(QLatin1Char('@'));
        Event e;
        e.kind = parts[0] == QLatin1String("c") ? EventKind::Crash : EventKind::UserStop;
        e.at_ms = qint64(parts[1].toDouble() * S);
        out.push_back(e);
    }
    return out;
}

} // namespace

class TestRestartPolicy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decide_data()
    {
        QTest::addColumn<QString>("events");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<qint64>("delay");

        const int none = int(Verdict::None), restart = int(Verdict::Restart), give_up = int(Verdict::GiveUp);
        QTest::addRow("nothing happened") << "" << none << qint64(0);
        QTest::addRow("first crash: 5 s") << "c@100" << restart << 5 * S;
        QTest::addRow("second soon after: 15 s") << "c@100 c@130" << restart << 15 * S;
        QTest::addRow("third within ten minutes: give up") << "c@0 c@60 c@590" << give_up << qint64(0);
        QTest::addRow("third just outside ten minutes: 60 s") << "c@0 c@300 c@600" << restart << 60 * S;
        QTest::addRow("crashes far apart: 5 s each time") << "c@0 c@700 c@1400" << restart << 5 * S;
        QTest::addRow("back-off starts over after a quiet run") << "c@0 c@300 c@1000" << restart << 5 * S;
        QTest::addRow("a user stop cancels the restart") << "c@0 u@3" << none << qint64(0);
        QTest::addRow("a user stop does not reset the back-off") << "c@0 u@3 c@60" << restart << 15 * S;
        QTest::addRow("nor the three-in-ten count") << "c@0 c@30 u@40 c@100" << give_up << qint64(0);
        QTest::addRow("user stops are not crashes") << "u@0 u@10 u@20 c@30" << restart << 5 * S;
    }

    void decide()
    {
        QFETCH(QString, events);
        QFETCH(int, verdict);
        QFETCH(qint64, delay);
        const Decision d = hy::restart_policy::decide(history(events));
        QCOMPARE(int(d.verdict), verdict);
        QCOMPARE(d.delay_ms, delay);
    }

    // Pruning keeps every decision the same.
    void pruning_keeps_the_decision()
    {
        const auto h = history(QStringLiteral("c@0 c@100 u@200 c@2000 c@2300 c@2400 c@2500 c@9000 c@9100 c@9300"));
        for (size_t n = 1; n <= h.size(); ++n) {
            const std::vector<Event> prefix(h.begin(), h.begin() + static_cast<std::ptrdiff_t>(n));
            const Decision full = hy::restart_policy::decide(prefix);
            const Decision cut = hy::restart_policy::decide(pruned(prefix));
            QCOMPARE(int(cut.verdict), int(full.verdict));
            QCOMPARE(cut.delay_ms, full.delay_ms);
        }
    }
};

QTEST_GUILESS_MAIN(TestRestartPolicy)
#include "test_restart_policy.moc"
