#include "core/backup/backup_retention.h"

#include <QSet>

#include <algorithm>

namespace hy::backup_retention {

QStringList to_remove(const QList<Archive>& archives, const Policy& policy, const QDateTime& now)
{
    QList<Archive> scheduled;
    for (const Archive& a : archives) {
        if (a.kind == Kind::Scheduled)
            scheduled.append(a);
    }
    std::sort(scheduled.begin(), scheduled.end(), [](const Archive& a, const Archive& b) {
        return a.time != b.time ? a.time > b.time : a.name > b.name;
    }); // newest first

    const QDate today = now.date();
    QSet<QString> keep;
    QSet<qint64> days_taken, weeks_taken;
    for (int i = 0; i < scheduled.size(); ++i) {
        const Archive& a = scheduled[i];
        if (i < policy.keep_last)
            keep.insert(a.name);
        const qint64 age_days = a.time.toTimeSpec(now.timeSpec()).date().daysTo(today);
        if (age_days < 0) // from "the future" (a clock set back): as recent as can be
            continue;
        if (age_days < policy.daily_days && !days_taken.contains(age_days)) {
            days_taken.insert(age_days);
            keep.insert(a.name);
        }
        const qint64 week = age_days / 7;
        if (week < policy.weekly_weeks && !weeks_taken.contains(week)) {
            weeks_taken.insert(week);
            keep.insert(a.name);
        }
    }

    QStringList removed;
    QList<Archive> kept; // scheduled survivors, newest first
    for (const Archive& a : scheduled) {
        if (keep.contains(a.name))
            kept.append(a);
        else
            removed.prepend(a.name);
    }

    if (policy.budget_bytes > 0) {
        qint64 total = policy.unfinished_bytes;
        const QSet<QString> gone(removed.begin(), removed.end());
        for (const Archive& a : archives) {
            if (!gone.contains(a.name))
                total += a.size;
        }
        QStringList over;
        for (int i = kept.size() - 1; i >= 1 && total > policy.budget_bytes; --i) {
            total -= kept[i].size;
            over.append(kept[i].name);
        }
        // Both together, oldest first as before.
        if (!over.isEmpty()) {
            removed.clear();
            for (qsizetype i = scheduled.size() - 1; i >= 0; --i) {
                if (gone.contains(scheduled[i].name) || over.contains(scheduled[i].name))
                    removed.append(scheduled[i].name);
            }
        }
    }
    return removed;
}

} // namespace hy::backup_retention
