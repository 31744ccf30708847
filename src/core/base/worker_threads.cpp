/*
 * Starts threads and keeps those that started in a list, which join() and the destructor wait out
 * before freeing them. A thread that did not start is freed at once and never enters the list.
 */
#include "core/base/worker_threads.h"

#include "core/base/log.h"

namespace hy::worker_threads {

Joined::~Joined() { join(); }

bool Joined::start(std::function<void()> fn)
{
    std::unique_ptr<QThread> thread;
    try {
        thread.reset(QThread::create([fn = std::move(fn)] {
            try {
                fn();
            } catch (...) {
                log::dropped(log::base(), "a worker thread");
                // Nothing may leave a thread's entry.
            }
        }));
        thread->start();
    } catch (...) {
        log::dropped(log::base(), "making a worker thread");
        return false;
    }
    // A very short `fn` may have ended by now, so a finished thread also counts as started.
    if (!thread->isRunning() && !thread->isFinished())
        return false; // the system made no thread
    m_threads.push_back(std::move(thread));
    return true;
}

void Joined::join()
{
    for (auto& t : m_threads)
        t->wait();
    m_threads.clear();
}

} // namespace hy::worker_threads
