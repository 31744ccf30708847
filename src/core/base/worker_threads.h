#pragma once

#include <QThread>

#include <functional>
#include <memory>
#include <vector>

// Threads that one piece of work starts for itself and always waits for before it
// returns: the compression and extraction pools, the scheduled backups' worker. Work
// that nobody waits for goes through ui_post::run_detached instead.
namespace hy::worker_threads {

class Joined {
public:
    Joined() = default;
    ~Joined(); // join()
    Joined(const Joined&) = delete;
    Joined& operator=(const Joined&) = delete;

    // Starts `fn` on a new thread; false (and `fn` not run) when the system makes no
    // thread. Whatever `fn` throws is swallowed.
    bool start(std::function<void()> fn);

    // Waits for every thread started so far to end.
    void join();

    std::size_t size() const { return m_threads.size(); }

private:
    std::vector<std::unique_ptr<QThread>> m_threads;
};

} // namespace hy::worker_threads
