#include "core/backup/backup_schedule.h"

#include <algorithm>

namespace hy::backup_schedule {

const QList<int>& intervals()
{
    static const QList<int> hours{1, 2, 3, 6, 12, 24};
    return hours;
}

qint64 default_budget(qint64 free_bytes) { return std::max(GIB, std::max<qint64>(0, free_bytes) / 5); }

Schedule from_entry(const json_io::Json& entry)
{
    Schedule s;
    if (!entry.is_object() || !entry.contains(MEMBER) || !entry[MEMBER].is_object())
        return s;
    const json_io::Json& m = entry[MEMBER];
    const QString mode = json_io::text(m, "mode");
    if (mode == QLatin1String("every"))
        s.mode = Schedule::Every;
    else if (mode == QLatin1String("daily"))
        s.mode = Schedule::Daily;
    const int hours = json_io::integer(m, "hours", 1);
    s.hours = intervals().contains(hours) ? hours : 1;
    const QTime at = QTime::fromString(json_io::text(m, "at"), QStringLiteral("HH:mm"));
    if (at.isValid())
        s.at = at;
    s.only_with_players = json_io::boolean(m, "only_with_players", false);
    const int keep = json_io::integer(m, "keep_last", 24);
    s.keep_last = keep >= 1 ? keep : 24;
    if (m.contains("budget_bytes") && m["budget_bytes"].is_number_integer()) {
        const auto budget = m["budget_bytes"].get<qint64>();
        if (budget > 0)
            s.budget_bytes = budget;
    }
    return s;
}

void to_entry(json_io::Json& entry, const Schedule& s)
{
    json_io::Json& m = entry[MEMBER];
    if (!m.is_object())
        m = json_io::Json::object();
    m["mode"] = s.mode == Schedule::Every ? "every" : s.mode == Schedule::Daily ? "daily" : "off";
    m["hours"] = s.hours;
    m["at"] = json_io::utf8(s.at.toString(QStringLiteral("HH:mm")));
    m["only_with_players"] = s.only_with_players;
    m["keep_last"] = s.keep_last;
    m["budget_bytes"] = s.budget_bytes;
}

QDateTime next_after(const Schedule& s, const QDateTime& last, qint64 hour_seconds)
{
    if (s.mode == Schedule::Every)
        return last.addSecs(qint64(s.hours) * hour_seconds);
    // Daily: today's time of day when it is still ahead, else tomorrow's.
    QDateTime candidate(last.date(), s.at, last.timeSpec());
    if (candidate <= last)
        candidate = QDateTime(last.date().addDays(1), s.at, last.timeSpec());
    return candidate;
}

Decision decide(const Schedule& s, const std::optional<QDateTime>& last, bool players_seen, const QDateTime& now,
                qint64 hour_seconds)
{
    if (s.mode == Schedule::Off)
        return {};
    // No turn yet, or one "in the future" after the clock went back: count from now.
    if (!last || !last->isValid() || *last > now) {
        return {Action::Wait, next_after(s, now, hour_seconds), now};
    }
    const QDateTime due = next_after(s, last->toTimeSpec(now.timeSpec()), hour_seconds);
    if (now < due)
        return {Action::Wait, due, {}};
    if (s.only_with_players && !players_seen)
        return {Action::SkipIdle, due, {}};
    return {Action::Run, due, {}};
}

} // namespace hy::backup_schedule
