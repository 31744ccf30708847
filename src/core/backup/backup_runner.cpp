#include "core/backup/backup_runner.h"

#include "core/platform/thread_priority.h"

#include <QDateTime>

namespace hy::backup_runner {

Runner::Runner(std::shared_ptr<ui_post::Mailbox> mailbox, ResultFn on_result, qint64 hour_seconds)
    : m_mailbox(std::move(mailbox)), m_on_result(std::move(on_result)), m_hour_seconds(hour_seconds)
{
    // No thread to be had: the schedules do nothing this run (the next start tries).
    m_thread.start([this] { work(); });
}

Runner::~Runner() { shutdown(); }

void Runner::submit(std::vector<Job> round)
{
    std::lock_guard lock(m_mutex);
    if (m_stop)
        return;
    m_queued = std::move(round);
    m_cv.notify_all();
}

bool Runner::busy() const
{
    std::lock_guard lock(m_mutex);
    return m_queued.has_value() || m_running_round;
}

void Runner::shutdown()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        m_queued.reset();
        m_cv.notify_all();
    }
    m_quit = true;
    m_thread.join();
}

void Runner::work()
{
    platform::lower_current_thread_priority();
    for (;;) {
        std::vector<Job> round;
        {
            std::unique_lock lock(m_mutex);
            m_cv.wait(lock, [this] { return m_stop || m_queued.has_value(); });
            if (m_stop)
                return;
            round = std::move(*m_queued);
            m_queued.reset();
            m_running_round = true;
        }
        live_backup::Options options;
        options.quit = &m_quit;
        // One walk over the processes for the round's looks.
        QStringList dirs;
        for (const Job& job : round)
            dirs.append(job.server.server_dir);
        const auto scan = std::make_shared<server_poll::SharedScan>(dirs);
        for (const Job& job : round) {
            if (m_quit)
                break;
            auto result = backup_job::run_turn(backup_job::with_password(job.server), job.schedule,
                                               QDateTime::currentDateTime(), options, m_hour_seconds, scan);
            if (result.kind != backup_job::TurnResult::Waiting && result.kind != backup_job::TurnResult::Cancelled) {
                m_mailbox->post([fn = m_on_result, result = std::move(result)] { fn(result); });
            }
        }
        std::lock_guard lock(m_mutex);
        m_running_round = false;
    }
}

qint64 hour_seconds_setting()
{
    bool ok = false;
    const qint64 v = qEnvironmentVariableIntValue("HEARTHYARD_BACKUP_HOUR_SECONDS", &ok);
    return ok && v > 0 ? v : 3600;
}

} // namespace hy::backup_runner
