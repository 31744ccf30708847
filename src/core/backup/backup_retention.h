#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// Which archives of a server's backup folder go, as a pure function of their times,
// sizes and kinds. Only scheduled archives are ever chosen: manual backups and the
// safety copies taken before a restore or a regeneration stay until the user removes
// them (they still count against the budget).
namespace hy::backup_retention {

enum class Kind { Scheduled, Manual, Safety };

struct Archive {
    QString name;
    QDateTime time;
    qint64 size = 0;
    Kind kind = Kind::Manual;
};

struct Policy {
    int keep_last = 24;      // the newest scheduled archives, by count
    int daily_days = 7;      // plus the newest of each of the last days (today included)
    int weekly_weeks = 4;    // plus the newest of each of the last weeks (7-day spans back from today)
    qint64 budget_bytes = 0; // all archives together; 0: no budget
    // Room held beside them by archives that a backup did not finish (it was ended
    // while it worked); they count against the budget until they are swept away.
    qint64 unfinished_bytes = 0;
};

// The names of the archives to remove, oldest first. First the scheduled archives
// that none of the three keep-rules holds; then, while all archives together still
// exceed the budget, the oldest scheduled ones that remain, except the newest
// scheduled archive (a budget smaller than one world would otherwise remove every
// backup as soon as it is made). Days are calendar days in `now`'s time zone.
QStringList to_remove(const QList<Archive>& archives, const Policy& policy, const QDateTime& now);

} // namespace hy::backup_retention
