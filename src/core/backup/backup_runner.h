#pragma once

#include "core/backup/backup_job.h"
#include "core/base/ui_post.h"
#include "core/base/worker_threads.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// The background side of scheduled backups: one worker thread for all servers, at a
// lowered priority, that takes the schedules' turns one server at a time. The UI
// thread hands it a round of servers (read from the catalogue, which only the UI
// thread touches); results come back through a mailbox, so the worker never holds a
// widget.
namespace hy::backup_runner {

struct Job {
    backup_job::Server server;
    backup_schedule::Schedule schedule;
};

class Runner {
public:
    using ResultFn = std::function<void(const backup_job::TurnResult&)>;

    // `on_result` runs on the mailbox's thread for every turn that did more than wait.
    Runner(std::shared_ptr<ui_post::Mailbox> mailbox, ResultFn on_result, qint64 hour_seconds = 3600);
    ~Runner(); // shutdown()

    // UI thread. Queues a round; a round still under way makes this one wait behind it,
    // and a queued round not yet begun is replaced (it holds older settings).
    void submit(std::vector<Job> round);

    // Asks a backup under way to end (a save wait stops, an archive step is let
    // finish, saving is turned back on) and waits for the worker to end. Later
    // submits are ignored.
    void shutdown();

    // Whether a round is queued or under way (for tests and the exit).
    bool busy() const;

private:
    void work();

    std::shared_ptr<ui_post::Mailbox> m_mailbox;
    ResultFn m_on_result;
    const qint64 m_hour_seconds;
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::optional<std::vector<Job>> m_queued;
    bool m_running_round = false;
    bool m_stop = false;
    std::atomic<bool> m_quit{false};
    worker_threads::Joined m_thread;
};

// The length of a schedule's hour: 3600 s, or HEARTHYARD_BACKUP_HOUR_SECONDS when set
// (trial runs only: it lets rotation be watched without waiting hours).
qint64 hour_seconds_setting();

} // namespace hy::backup_runner
