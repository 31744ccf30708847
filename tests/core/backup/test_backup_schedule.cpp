// The schedule's decisions as a pure function of the setting, the last turn and the
// clock. Times are UTC so that the cases do not depend on the machine's time zone.

#include "core/backup/backup_schedule.h"

#include <QtTest>

using namespace hy::backup_schedule;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(hy::backup_schedule::Action)
Q_DECLARE_METATYPE(hy::backup_schedule::Schedule)
Q_DECLARE_METATYPE(std::optional<QDateTime>)

namespace {

QDateTime at(const QString& text) { return QDateTime::fromString(text, Qt::ISODate).toUTC(); }

Schedule every(int hours, bool players = false)
{
    Schedule s;
    s.mode = Schedule::Every;
    s.hours = hours;
    s.only_with_players = players;
    return s;
}

Schedule daily(const QTime& t)
{
    Schedule s;
    s.mode = Schedule::Daily;
    s.at = t;
    return s;
}

} // namespace

class TestBackupSchedule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decide_data();
    void decide();
    void next_turns_follow_each_other_data();
    void next_turns_follow_each_other();
    void entry_round_trip_keeps_unknown_members();
    void budget_is_a_fifth_of_free_space_but_at_least_a_gib();
};

void TestBackupSchedule::decide_data()
{
    QTest::addColumn<Schedule>("schedule");
    QTest::addColumn<std::optional<QDateTime>>("last");
    QTest::addColumn<bool>("players_seen");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QDateTime>("due");
    QTest::addColumn<bool>("resets_last");

    const auto t = [](const char* s) { return at(QString::fromLatin1(s)); };
    const std::optional<QDateTime> none;
    QTest::addRow("off never runs") << Schedule{} << std::optional(t("2026-01-01T00:00:00Z")) << true
                                    << t("2026-02-01T00:00:00Z") << Action::Wait << QDateTime() << false;
    QTest::addRow("first look only starts the wait")
        << every(2) << none << true << t("2026-01-01T10:00:00Z") << Action::Wait << t("2026-01-01T12:00:00Z") << true;
    QTest::addRow("hourly before the hour")
        << every(1) << std::optional(t("2026-01-01T10:00:00Z")) << true << t("2026-01-01T10:59:59Z") << Action::Wait
        << t("2026-01-01T11:00:00Z") << false;
    QTest::addRow("hourly at the hour") << every(1) << std::optional(t("2026-01-01T10:00:00Z")) << true
                                        << t("2026-01-01T11:00:00Z") << Action::Run << t("2026-01-01T11:00:00Z")
                                        << false;
    QTest::addRow("12 h across midnight")
        << every(12) << std::optional(t("2026-01-01T20:00:00Z")) << true << t("2026-01-02T08:00:01Z") << Action::Run
        << t("2026-01-02T08:00:00Z") << false;
    QTest::addRow("24 h waits a whole day")
        << every(24) << std::optional(t("2026-01-01T20:00:00Z")) << true << t("2026-01-02T19:59:00Z") << Action::Wait
        << t("2026-01-02T20:00:00Z") << false;
    // Closed for a day and a half with an hourly schedule: one run, not 36.
    QTest::addRow("missed turns run once")
        << every(1) << std::optional(t("2026-01-01T10:00:00Z")) << true << t("2026-01-02T22:30:00Z") << Action::Run
        << t("2026-01-01T11:00:00Z") << false;
    QTest::addRow("clock set back restarts the wait")
        << every(6) << std::optional(t("2026-01-05T10:00:00Z")) << true << t("2026-01-01T09:00:00Z") << Action::Wait
        << t("2026-01-01T15:00:00Z") << true;
    QTest::addRow("idle interval is skipped")
        << every(3, true) << std::optional(t("2026-01-01T10:00:00Z")) << false << t("2026-01-01T13:05:00Z")
        << Action::SkipIdle << t("2026-01-01T13:00:00Z") << false;
    QTest::addRow("played interval runs")
        << every(3, true) << std::optional(t("2026-01-01T10:00:00Z")) << true << t("2026-01-01T13:05:00Z")
        << Action::Run << t("2026-01-01T13:00:00Z") << false;
    QTest::addRow("idle but not due just waits")
        << every(3, true) << std::optional(t("2026-01-01T10:00:00Z")) << false << t("2026-01-01T12:00:00Z")
        << Action::Wait << t("2026-01-01T13:00:00Z") << false;
    QTest::addRow("daily later today") << daily(QTime(23, 30)) << std::optional(t("2026-01-01T01:00:00Z")) << true
                                       << t("2026-01-01T12:00:00Z") << Action::Wait << t("2026-01-01T23:30:00Z")
                                       << false;
    QTest::addRow("daily after midnight")
        << daily(QTime(0, 30)) << std::optional(t("2026-01-01T23:00:00Z")) << true << t("2026-01-02T00:31:00Z")
        << Action::Run << t("2026-01-02T00:30:00Z") << false;
    QTest::addRow("daily ran today waits for tomorrow")
        << daily(QTime(3, 0)) << std::optional(t("2026-01-01T03:00:05Z")) << true << t("2026-01-01T23:59:00Z")
        << Action::Wait << t("2026-01-02T03:00:00Z") << false;
    QTest::addRow("daily missed for days runs once")
        << daily(QTime(3, 0)) << std::optional(t("2026-01-01T03:00:00Z")) << true << t("2026-01-09T17:00:00Z")
        << Action::Run << t("2026-01-02T03:00:00Z") << false;
    QTest::addRow("daily with the clock set back")
        << daily(QTime(3, 0)) << std::optional(t("2026-01-03T03:00:00Z")) << true << t("2026-01-01T04:00:00Z")
        << Action::Wait << t("2026-01-02T03:00:00Z") << true;
}

void TestBackupSchedule::decide()
{
    QFETCH(Schedule, schedule);
    QFETCH(std::optional<QDateTime>, last);
    QFETCH(bool, players_seen);
    QFETCH(QDateTime, now);
    QFETCH(Action, action);
    QFETCH(QDateTime, due);
    QFETCH(bool, resets_last);

    const Decision d = hy::backup_schedule::decide(schedule, last, players_seen, now);
    QCOMPARE(d.action, action);
    if (due.isValid())
        QCOMPARE(d.due, due);
    QCOMPARE(d.new_last.has_value(), resets_last);
    if (resets_last)
        QCOMPARE(*d.new_last, now);
}

// Taking every turn as it comes: the runs of a day land where the setting says.
void TestBackupSchedule::next_turns_follow_each_other_data()
{
    QTest::addColumn<Schedule>("schedule");
    QTest::addColumn<int>("runs_in_a_day");
    for (int h : intervals())
        QTest::addRow("every %d h", h) << every(h) << 24 / h;
    QTest::addRow("daily") << daily(QTime(4, 15)) << 1;
}

void TestBackupSchedule::next_turns_follow_each_other()
{
    QFETCH(Schedule, schedule);
    QFETCH(int, runs_in_a_day);
    const QDateTime start = at(u"2026-03-10T00:00:00Z"_s);
    std::optional<QDateTime> last;
    int runs = 0;
    for (QDateTime now = start; now < start.addDays(1); now = now.addSecs(60)) {
        const Decision d = hy::backup_schedule::decide(schedule, last, true, now);
        if (d.new_last)
            last = d.new_last;
        if (d.action == Action::Run) {
            ++runs;
            last = now;
        }
    }
    // The first look only starts the wait, so a whole day holds one run fewer for the
    // intervals that divide it, except the daily turn which comes at its time of day.
    QCOMPARE(runs, schedule.mode == Schedule::Daily ? runs_in_a_day : runs_in_a_day - 1);
}

void TestBackupSchedule::entry_round_trip_keeps_unknown_members()
{
    hy::json_io::Json entry = {{"id", "abc"}, {MEMBER, {{"mode", "off"}, {"future", 7}}}};
    Schedule s = daily(QTime(5, 45));
    s.only_with_players = true;
    s.keep_last = 5;
    s.budget_bytes = 3 * GIB;
    to_entry(entry, s);
    QCOMPARE(entry[MEMBER]["future"].get<int>(), 7);
    QCOMPARE(entry["id"].get<std::string>(), std::string("abc"));
    const Schedule back = from_entry(entry);
    QCOMPARE(back.mode, Schedule::Daily);
    QCOMPARE(back.at, QTime(5, 45));
    QVERIFY(back.only_with_players);
    QCOMPARE(back.keep_last, 5);
    QCOMPARE(back.budget_bytes, 3 * GIB);

    // Broken values fall back to defaults instead of failing.
    hy::json_io::Json odd = {{MEMBER, {{"mode", "every"}, {"hours", 5}, {"at", "25:99"}, {"keep_last", -1}}}};
    const Schedule fallback = from_entry(odd);
    QCOMPARE(fallback.mode, Schedule::Every);
    QCOMPARE(fallback.hours, 1);
    QCOMPARE(fallback.at, QTime(3, 0));
    QCOMPARE(fallback.keep_last, 24);
    QCOMPARE(from_entry(hy::json_io::Json{{"id", "x"}}).mode, Schedule::Off);
}

void TestBackupSchedule::budget_is_a_fifth_of_free_space_but_at_least_a_gib()
{
    QCOMPARE(default_budget(0), GIB);
    QCOMPARE(default_budget(4 * GIB), GIB);
    QCOMPARE(default_budget(100 * GIB), 20 * GIB);
}

QTEST_GUILESS_MAIN(TestBackupSchedule)
#include "test_backup_schedule.moc"
