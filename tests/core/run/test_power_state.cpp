// The power control's decisions, event by event, without a window.

#include "core/run/power_state.h"

#include <QStringList>
#include <QtTest>

using namespace hy::power_state;
using namespace Qt::StringLiterals;

namespace {

// Runs events written as words and returns what the control said, one word per
// event that answers, then the button: "<caption> / <tone> / <enabled>".
//   click+ click-   a click with the server running / not running (answers none,
//                   start or stop)
//   begun failed    the start was handed over / refused
//   grace           the grace period ended (answers poll or -)
//   poll            a poll started (answers its number)
//   stop stop~      the stop ended with no poll / a poll in flight (answers poll or -)
//   up down up@N    a poll result: running / not, of the poll counted last or of
//                   poll N (answers again or -)
QString run(const QString& events)
{
    PowerControl c;
    QStringList said;
    const auto yes = [](bool b, const char* word) { return b ? QString::fromLatin1(word) : u"-"_s; };
    for (const QString& e : events.split(u' ', Qt::SkipEmptyParts)) {
        if (e == u"click+" || e == u"click-") {
            const Action a = c.click(e == u"click+");
            said << (a == Action::None ? u"none"_s : a == Action::Start ? u"start"_s : u"stop"_s);
        } else if (e == u"begun") {
            c.start_begun();
        } else if (e == u"failed") {
            c.start_failed();
        } else if (e == u"grace") {
            said << yes(c.grace_over(), "poll");
        } else if (e == u"poll") {
            said << QString::number(c.poll_started());
        } else if (e == u"stop" || e == u"stop~") {
            said << yes(c.stop_finished(e == u"stop~"), "poll");
        } else if (e.startsWith(u"up") || e.startsWith(u"down")) {
            const qsizetype at = e.indexOf(u'@');
            const quint64 seq = at < 0 ? c.poll_seq : e.mid(at + 1).toULongLong();
            said << yes(c.poll_result(e.startsWith(u"up"), seq), "again");
        } else {
            qFatal("unknown event");
        }
    }
    said << u"%1 / %2 / %3"_s.arg(c.button.caption, tone_name(c.button.tone),
                                  c.button.enabled ? u"enabled"_s : u"disabled"_s);
    return said.join(u' ');
}

} // namespace

class TestPowerState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void events_data()
    {
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("expected");
        QTest::newRow("new") << u""_s << u"Start / green / enabled"_s;
        QTest::newRow("first result, stopped") << u"poll down"_s << u"1 - ▶  Start / green / enabled"_s;
        QTest::newRow("first result, running") << u"poll up"_s << u"1 - Stop / red / enabled"_s;
        QTest::newRow("click on a stopped server asks for a start")
            << u"poll down click-"_s << u"1 - start ▶  Start / green / enabled"_s;
        QTest::newRow("start begun") << u"poll down click- begun"_s << u"1 - start Starting... / orange / disabled"_s;
        QTest::newRow("results during the grace period leave the button")
            << u"poll down click- begun poll up"_s << u"1 - start 2 - Starting... / orange / disabled"_s;
        QTest::newRow("clicks during the grace period do nothing")
            << u"poll down click- begun click+ click-"_s << u"1 - start none none Starting... / orange / disabled"_s;
        QTest::newRow("grace over: enabled, look kept, poll")
            << u"poll down click- begun grace"_s << u"1 - start poll Starting... / orange / enabled"_s;
        QTest::newRow("grace over, then a result")
            << u"poll down click- begun grace poll up"_s << u"1 - start poll 2 - Stop / red / enabled"_s;
        QTest::newRow("start refused: enabled, look kept")
            << u"poll down click- begun failed"_s << u"1 - start Starting... / orange / enabled"_s;
        QTest::newRow("start refused, next result recovers")
            << u"poll down click- begun failed poll down"_s << u"1 - start 2 - ▶  Start / green / enabled"_s;
        QTest::newRow("click on a running server stops it")
            << u"poll up click+"_s << u"1 - stop Stopping... / orange / disabled"_s;
        QTest::newRow("clicks while stopping do nothing")
            << u"poll up click+ click+ click-"_s << u"1 - stop none none Stopping... / orange / disabled"_s;
        QTest::newRow("results while stopping leave the button")
            << u"poll up click+ poll up"_s << u"1 - stop 2 - Stopping... / orange / disabled"_s;
        QTest::newRow("stop ended, no poll in flight: poll now")
            << u"poll up click+ stop poll down"_s << u"1 - stop poll 2 - ▶  Start / green / enabled"_s;
        // A poll that began before the stop ended saw the server running: it must not
        // turn the button back to Stop, and one more poll follows it.
        QTest::newRow("stop ended with a poll in flight")
            << u"poll up click+ poll stop~ up"_s << u"1 - stop 2 - again Stopping... / orange / disabled"_s;
        QTest::newRow("the poll after it decides")
            << u"poll up click+ poll stop~ up poll down"_s << u"1 - stop 2 - again 3 - ▶  Start / green / enabled"_s;
        QTest::newRow("an older poll's result is ignored after the stop")
            << u"poll up click+ poll stop poll up@2"_s << u"1 - stop 2 poll 3 - Stopping... / orange / disabled"_s;
    }

    void events()
    {
        QFETCH(QString, events);
        QFETCH(QString, expected);
        QCOMPARE(run(events), expected);
    }
};

QTEST_GUILESS_MAIN(TestPowerState)
#include "test_power_state.moc"
