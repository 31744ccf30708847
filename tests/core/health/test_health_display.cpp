// The one decision of how a server's state shows on its card and its page.

#include "core/health/health_display.h"

#include <QtTest>

using namespace hy;
using namespace Qt::StringLiterals;
using health_monitor::State;

class TestHealthDisplay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shown_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("failed_start");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("theme_state");
        QTest::addColumn<QString>("theme_health");
        QTest::addColumn<QString>("reason"); // the reason line's health; empty: none

        const int fine = int(State::Fine), crashed = int(State::Crashed), hung = int(State::NotResponding);
        const QString none;
        QTest::addRow("running") << fine << false << true << u"● ONLINE"_s << u"online"_s << none << none;
        QTest::addRow("stopped") << fine << false << false << u"○ OFFLINE"_s << u"offline"_s << none << none;
        QTest::addRow("crashed") << crashed << false << false << u"✖ Crashed"_s << u"offline"_s << u"crashed"_s
                                 << u"crashed"_s;
        // Told in a box as it failed: offline, with its reason.
        QTest::addRow("did not start") << crashed << true << false << u"○ OFFLINE"_s << u"offline"_s << none
                                       << u"crashed"_s;
        // A restart brought it back before the monitor took the crash back.
        QTest::addRow("crashed, running again")
            << crashed << false << true << u"● ONLINE"_s << u"online"_s << none << none;
        QTest::addRow("not responding") << hung << false << true << u"⚠ Not responding"_s << u"online"_s << u"hung"_s
                                        << u"hung"_s;
        QTest::addRow("not responding, process gone")
            << hung << false << false << u"⚠ Not responding"_s << u"offline"_s << u"hung"_s << u"hung"_s;
    }

    // Asked to stop and still running: saving its world; once ended, offline.
    void a_stop_under_way()
    {
        const health_monitor::Health fine;
        QCOMPARE(health_display::shown(fine, true, true).text(u" "_s), u"⏳ Saving the world…"_s);
        QCOMPARE(health_display::shown(fine, true, true).state, u"online"_s);
        QCOMPARE(health_display::shown(fine, false, true).text(u" "_s), u"○ OFFLINE"_s);
    }

    void shown()
    {
        QFETCH(int, state);
        QFETCH(bool, failed_start);
        QFETCH(bool, running);
        QFETCH(QString, text);
        QFETCH(QString, theme_state);
        QFETCH(QString, theme_health);
        QFETCH(QString, reason);
        health_monitor::Health h;
        h.state = State(state);
        h.failed_start = failed_start;
        const auto s = health_display::shown(h, running);
        QCOMPARE(s.text(u" "_s), text);
        QCOMPARE(s.state, theme_state);
        QCOMPARE(s.health, theme_health);
        QCOMPARE(s.trouble(), !theme_health.isEmpty());
        QCOMPARE(s.reason, !reason.isEmpty());
        QCOMPARE(s.reason_health, reason);
    }
};

QTEST_GUILESS_MAIN(TestHealthDisplay)
#include "test_health_display.moc"
