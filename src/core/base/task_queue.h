#pragma once

#include "core/base/ui_post.h"

#include <deque>
#include <functional>
#include <utility>

// Blocking jobs for one server, run one after another off the UI thread: the console's
// commands, the configuration tab's whitelist and operator changes, the world tab's
// backup. A server that is slow or silent never holds up the window, the jobs reach
// the server in the order they were asked for (no command cuts into a backup's
// save-off … save-on), and each job's result comes back on the owner's thread in that
// order. Once the queue is gone, results still on their way are dropped and jobs not
// begun never run; nothing waits for a job under way.
namespace hy::task_queue {

class TaskQueue {
public:
    TaskQueue() = default;
    TaskQueue(const TaskQueue&) = delete;
    TaskQueue& operator=(const TaskQueue&) = delete;

    // Owner's thread. Queues `work` (run off the thread, ui_post::run_then); `done`
    // gets its result (nothing for a void `work`) on this thread once it has ended,
    // before the next job begins.
    template <typename Work, typename Done>
    void run(Work work, Done done)
    {
        m_jobs.push_back([this, work = std::move(work), done = std::move(done)]() mutable {
            ui_post::run_then(m_inbox.mailbox(), std::move(work),
                              [this, done = std::move(done)](auto&&... result) mutable {
                                  done(std::forward<decltype(result)>(result)...);
                                  next();
                              });
        });
        if (!m_busy)
            next();
    }

    // A job is under way or waiting.
    bool busy() const { return m_busy; }

private:
    void next()
    {
        if (m_jobs.empty()) {
            m_busy = false;
            return;
        }
        m_busy = true;
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        job();
    }

    std::deque<std::function<void()>> m_jobs;
    bool m_busy = false;
    ui_post::Inbox m_inbox; // last: goes first, so no result reaches a half-destroyed queue
};

} // namespace hy::task_queue
