#pragma once

#include "core/base/json_io.h"

#include <QDateTime>
#include <QList>
#include <QTime>

#include <optional>

// When a server's world is backed up by itself. Pure functions over the setting, the
// time of the schedule's last turn and the clock; the background runner keeps the
// state and acts on the decisions.
namespace hy::backup_schedule {

constexpr qint64 GIB = qint64(1) << 30;

struct Schedule {
    enum Mode { Off, Every, Daily };
    Mode mode = Off;
    int hours = 1;          // Every: one of INTERVALS
    QTime at = QTime(3, 0); // Daily: local time of day
    bool only_with_players = false;
    int keep_last = 24;        // scheduled archives kept by count
    qint64 budget_bytes = GIB; // all archives of the server together
};

// The intervals offered, in hours.
const QList<int>& intervals();

// The budget for a schedule set now: a fifth of the free space, at least 1 GiB.
qint64 default_budget(qint64 free_bytes);

// The member of a catalogue entry that holds the setting.
constexpr const char* MEMBER = "backup_schedule";

// The entry's setting; Off with the defaults when absent or unreadable. Values out of
// range fall back to their defaults.
Schedule from_entry(const json_io::Json& entry);

// Writes the setting into the entry's member, keeping members of it this code does
// not know.
void to_entry(json_io::Json& entry, const Schedule& schedule);

enum class Action {
    Wait,     // not due before `due`
    Run,      // due now: take a backup
    SkipIdle, // due, but nobody played since the last backup: this turn passes
};

struct Decision {
    Action action = Action::Wait;
    QDateTime due; // the turn decided on (Wait: when it comes)
    // Set when the stored last turn must be replaced before waiting: the schedule has
    // no last turn yet, or the clock was set back past it.
    std::optional<QDateTime> new_last;
};

// What to do at `now`. `last` is when the schedule last took its turn (ran or
// skipped); none when it has never turned since it was set. Turns missed while the
// application was closed give one Run, not one per missed turn. A clock set back
// before `last` restarts the wait from `now` rather than waiting out the difference.
// `hour_seconds` is the length of an hour (shortened only for trial runs).
Decision decide(const Schedule& schedule, const std::optional<QDateTime>& last, bool players_seen, const QDateTime& now,
                qint64 hour_seconds = 3600);

// The first turn after `last` (in the time zone of `last`).
QDateTime next_after(const Schedule& schedule, const QDateTime& last, qint64 hour_seconds = 3600);

} // namespace hy::backup_schedule
