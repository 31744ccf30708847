#include "core/backup/backup_clock.h"

#include "core/base/log.h"
#include "core/server/server_manager.h"

#include <algorithm>

namespace hy::backup_clock {

BackupClock::BackupClock(qint64 hour_seconds, QObject* parent)
    : QObject(parent),
      m_runner(std::make_unique<backup_runner::Runner>(
          m_inbox.mailbox(), [this](const backup_job::TurnResult& r) { Q_EMIT turn_result(r); }, hour_seconds))
{
    m_timer.setInterval(int(std::clamp<qint64>(hour_seconds * 1000 / 60, 1000, 60000)));
    connect(&m_timer, &QTimer::timeout, this, &BackupClock::look);
    m_timer.start();
    QTimer::singleShot(0, this, &BackupClock::look);
}

BackupClock::~BackupClock() { stop(); }

void BackupClock::stop()
{
    m_timer.stop();
    if (m_runner)
        m_runner->shutdown();
}

bool BackupClock::busy() const { return m_runner && m_runner->busy(); }

void BackupClock::look()
{
    if (!m_timer.isActive())
        return; // stopped
    std::vector<backup_runner::Job> round;
    try {
        for (const auto& e : server_manager::list_servers()) {
            const auto schedule = backup_schedule::from_entry(e);
            if (schedule.mode != backup_schedule::Schedule::Off)
                round.push_back({backup_job::server_of(e), schedule});
        }
    } catch (const std::exception& e) {
        qCWarning(log::backup) << "scheduled backups: the catalogue cannot be read; next look tries again:"
                               << error_text(e);
        return;
    }
    if (!round.empty())
        m_runner->submit(std::move(round));
}

} // namespace hy::backup_clock
