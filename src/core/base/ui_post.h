#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <mutex>

// Handing results from detached worker threads to a consumer on the UI thread.
//
// A worker never holds a pointer to the consumer (a widget that may be destroyed while
// the worker runs) and never calls into the application object. It holds a share of a
// Mailbox instead, which stays valid for as long as anybody holds it. The consumer owns
// the matching Inbox, usually as a member; when the Inbox goes, the mailbox closes:
// whatever was posted and has not run yet is dropped, later posts are refused, and no
// error is reported anywhere. Typical use:
//
//     std::thread([box = inbox.mailbox(), this] {
//         auto result = slow_work();
//         box->post([this, result] { show(result); }); // runs only while `this` lives
//     }).detach();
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

} // namespace hy::ui_post
