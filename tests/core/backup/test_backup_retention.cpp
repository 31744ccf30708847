// Retention as a pure function over the archives' times, sizes and kinds.

#include "core/backup/backup_retention.h"

#include <QtTest>

using namespace hy::backup_retention;
using namespace Qt::StringLiterals;

namespace {

const QDateTime NOW = QDateTime(QDate(2026, 6, 30), QTime(12, 0), Qt::UTC);
constexpr qint64 MB = 1 << 20;

// One archive per line: "S-3h" is a scheduled one three hours old, "M-2d" a manual one
// two days old, "F-1d" a safety copy; every archive is 10 MB unless its text says
// "S-3h:40" (40 MB). The name is that text itself.
QList<Archive> archives(const QStringList& texts)
{
    QList<Archive> out;
    for (const QString& text : texts) {
        const QStringList parts = text.split(u':');
        const QString head = parts[0];
        const Kind kind = head[0] == u'S' ? Kind::Scheduled : head[0] == u'M' ? Kind::Manual : Kind::Safety;
        const int n = head.mid(2, head.size() - 3).toInt();
        const QChar unit = head.back();
        const qint64 secs = unit == u'h' ? n * 3600LL : unit == u'd' ? n * 86400LL : n * 60LL;
        const qint64 size = parts.size() > 1 ? parts[1].toLongLong() * MB : 10 * MB;
        out.append({text, NOW.addSecs(-secs), size, kind});
    }
    return out;
}

// Scheduled archives every `hours` hours over `days` days, the newest `hours` old.
QStringList series(int hours, int days)
{
    QStringList out;
    for (int h = hours; h <= days * 24; h += hours)
        out.append(u"S-%1h"_s.arg(h));
    return out;
}

} // namespace

class TestBackupRetention : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void to_remove_data();
    void to_remove();
    void hourly_month_keeps_last_daily_and_weekly();
};

void TestBackupRetention::to_remove_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("keep_last");
    QTest::addColumn<qint64>("budget_mb");
    QTest::addColumn<qint64>("unfinished_mb"); // an interrupted backup's archive beside them
    QTest::addColumn<QStringList>("removed");

    QTest::addRow("nothing to do") << QStringList{u"S-1h"_s, u"S-2h"_s} << 24 << 0LL << 0LL << QStringList{};
    // Four scheduled of today, keep 2: the older two of today go (today's newest is
    // also the day's keeper, so nothing extra survives).
    QTest::addRow("count") << QStringList{u"S-1h"_s, u"S-2h"_s, u"S-3h"_s, u"S-4h"_s} << 2 << 0LL << 0LL
                           << QStringList{u"S-4h"_s, u"S-3h"_s};
    // Beyond the count, the newest of each of the last 7 days stays; of two on one
    // day the older goes.
    QTest::addRow("daily") << QStringList{u"S-1h"_s, u"S-26h"_s, u"S-30h"_s, u"S-50h"_s} << 1 << 0LL << 0LL
                           << QStringList{u"S-30h"_s};
    // Older than a week: one per 7-day span for 4 weeks, nothing older.
    QTest::addRow("weekly") << QStringList{u"S-1h"_s, u"S-8d"_s, u"S-9d"_s, u"S-16d"_s, u"S-40d"_s} << 1 << 0LL << 0LL
                            << QStringList{u"S-40d"_s, u"S-9d"_s};
    QTest::addRow("manual and safety never chosen")
        << QStringList{u"M-90d"_s, u"F-60d"_s, u"S-1h"_s, u"S-2h"_s} << 1 << 0LL << 0LL << QStringList{u"S-2h"_s};
    // 5 × 10 MB against 25 MB: the oldest scheduled go until it fits.
    QTest::addRow("budget takes the oldest scheduled first")
        << QStringList{u"S-1h"_s, u"S-2h"_s, u"S-3h"_s, u"S-4h"_s, u"S-5h"_s} << 24 << 25LL << 0LL
        << QStringList{u"S-5h"_s, u"S-4h"_s, u"S-3h"_s};
    // Manual archives count against the budget but never go; the newest scheduled
    // stays even when the budget cannot be met.
    QTest::addRow("budget spares manual and the newest scheduled")
        << QStringList{u"M-30d:100"_s, u"S-1h"_s, u"S-2h"_s} << 24 << 50LL << 0LL << QStringList{u"S-2h"_s};
    QTest::addRow("budget and count together, oldest first")
        << QStringList{u"S-1h"_s, u"S-2h"_s, u"S-3h"_s, u"S-3d"_s, u"S-4d"_s} << 2 << 30LL << 0LL
        << QStringList{u"S-4d"_s, u"S-3h"_s};
    // An unfinished archive takes room too: with 40 MB of it, 50 MB holds one more.
    QTest::addRow("budget counts an unfinished archive")
        << QStringList{u"S-1h"_s, u"S-2h"_s, u"S-3h"_s} << 24 << 50LL << 40LL << QStringList{u"S-3h"_s, u"S-2h"_s};
    QTest::addRow("archive from a clock set back is not a keeper of its day")
        << QStringList{u"S--2d"_s, u"S-1h"_s, u"S-2h"_s} << 1 << 0LL << 0LL << QStringList{u"S-2h"_s};
}

void TestBackupRetention::to_remove()
{
    QFETCH(QStringList, texts);
    QFETCH(int, keep_last);
    QFETCH(qint64, budget_mb);
    QFETCH(qint64, unfinished_mb);
    QFETCH(QStringList, removed);
    Policy p;
    p.keep_last = keep_last;
    p.budget_bytes = budget_mb * MB;
    p.unfinished_bytes = unfinished_mb * MB;
    QCOMPARE(hy::backup_retention::to_remove(archives(texts), p, NOW), removed);
}

// A month of hourly backups with the defaults, at noon: 24 by count (today's 12 and
// yesterday's last 12), plus the newest of each of the 5 days before yesterday, plus
// one for each of the 3 earlier weeks.
void TestBackupRetention::hourly_month_keeps_last_daily_and_weekly()
{
    const QList<Archive> all = archives(series(1, 30));
    const QStringList gone = hy::backup_retention::to_remove(all, Policy{}, NOW);
    QStringList kept;
    for (const Archive& a : all) {
        if (!gone.contains(a.name))
            kept.append(a.name);
    }
    QCOMPARE(kept.size(), 24 + 5 + 3);
    // The newest of two days ago is 23:00 of that day, 37 hours old; the next one goes.
    QVERIFY(kept.contains(u"S-37h"_s));
    QVERIFY(!kept.contains(u"S-38h"_s));
    QVERIFY(!kept.contains(u"S-720h"_s)); // 30 days: past the four weeks
}

QTEST_GUILESS_MAIN(TestBackupRetention)
#include "test_backup_retention.moc"
