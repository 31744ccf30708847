#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>

// The one way to run work off the UI thread: run_detached() and run_then() below, and
// handing the results from the worker to a consumer on the UI thread.
//
// A worker never holds a pointer to the consumer (a widget that may be destroyed while
// the worker runs) and never calls into the application object. It holds a share of a
// Mailbox instead, which stays valid for as long as anybody holds it. The consumer owns
// the matching Inbox, usually as a member; when the Inbox goes, the mailbox closes:
// whatever was posted and has not run yet is dropped, later posts are refused, and no
// error is reported anywhere. Typical use:
//
//     ui_post::run_then(inbox.mailbox(), [target] { return slow_work(target); },
//                       [this](Result r) { show(r); }); // runs only while `this` lives
namespace hy::ui_post {

class Inbox;

class Mailbox {
public:
    Mailbox(const Mailbox&) = delete;
    Mailbox& operator=(const Mailbox&) = delete;

    // Any thread. Queues `fn` to run on the inbox's thread in a later turn of its event
    // loop; it runs only if the mailbox is still open then. Returns false, dropping
    // `fn`, when the mailbox is closed already. `fn` must not throw; anything it throws
    // is swallowed.
    bool post(std::function<void()> fn);

    bool is_open() const;

private:
    friend class Inbox;
    explicit Mailbox(QObject* relay) : m_relay(relay) {}
    void close();

    mutable std::mutex m_mutex;
    // Lives on the inbox's thread and receives the queued calls. Null once closed;
    // posting holds the lock, so after close() returns no thread touches it again.
    QObject* m_relay;
};

// The consumer's side. Made, used and destroyed on one thread (the UI thread), the one
// on which posted functions run.
class Inbox {
public:
    Inbox();
    ~Inbox(); // closes the mailbox, then drops whatever is still queued
    Inbox(const Inbox&) = delete;
    Inbox& operator=(const Inbox&) = delete;

    // The handle to give to workers.
    std::shared_ptr<Mailbox> mailbox() const { return m_box; }

private:
    std::unique_ptr<QObject> m_relay;
    std::shared_ptr<Mailbox> m_box;
};

// Runs `work` on a thread of its own and returns at once. Nothing waits for the thread:
// it may outlive the caller, every inbox and the application object, so `work` holds
// copies or shares of everything it uses. Whatever `work` throws is swallowed. When no
// thread can be had (the system refuses to make one), `work` runs here, on the calling
// thread, before this returns: slower, but nothing that was asked for is left undone.
void run_detached(std::function<void()> work);

// run_detached(work), then `done` with work's result (none for a void `work`) on the
// mailbox's thread in a later turn of its event loop, as long as the mailbox is open
// then; a result that comes back after its consumer has gone is dropped. The same when
// no thread can be had: `done` still runs in a later turn, never inside this call.
template <typename Work, typename Done>
void run_then(std::shared_ptr<Mailbox> box, Work work, Done done)
{
    run_detached([box = std::move(box), work = std::move(work), done = std::move(done)]() mutable {
        if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
            work();
            box->post([done = std::move(done)]() mutable { done(); });
        } else {
            auto result = work();
            box->post([done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
        }
    });
}

} // namespace hy::ui_post
