#pragma once

#include "core/backup/backup_runner.h"
#include "core/base/ui_post.h"

#include <QObject>
#include <QTimer>

#include <memory>

// The clock of scheduled backups: once a minute (more often when a trial run shortens
// the hour), and once as soon as the event loop runs, it reads the catalogue and hands
// the background runner the servers that have a schedule; a turn missed while the
// application was closed therefore runs at the first look. The turns' results come
// back as `turn_result`. Made, used and destroyed on the UI thread (the catalogue's).
namespace hy::backup_clock {

class BackupClock : public QObject {
    Q_OBJECT
public:
    explicit BackupClock(qint64 hour_seconds = backup_runner::hour_seconds_setting(), QObject* parent = nullptr);
    ~BackupClock() override; // stop()

    // Ends the scheduled backups: the clock stops, and a backup under way is let finish
    // its archive and turns saving back on. Blocks until then. Later looks do nothing.
    void stop();

    // One look now.
    void look();

    // Whether a round is queued or under way.
    bool busy() const;

Q_SIGNALS:
    void turn_result(const hy::backup_job::TurnResult& result);

private:
    QTimer m_timer;
    ui_post::Inbox m_inbox; // before the runner, which goes first
    std::unique_ptr<backup_runner::Runner> m_runner;
};

} // namespace hy::backup_clock
