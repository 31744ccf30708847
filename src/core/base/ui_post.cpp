#include "core/base/ui_post.h"

#include "core/base/log.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace hy::ui_post {

bool Mailbox::post(std::function<void()> fn)
{
    std::lock_guard lock(m_mutex);
    if (!m_relay)
        return false;
    // The call is queued as an event of the relay. Deleting the relay (after close())
    // removes its queued events, so a queued call can only run while the inbox lives.
    QMetaObject::invokeMethod(
        m_relay,
        [fn = std::move(fn)] {
            try {
                fn();
            } catch (...) {
                log::dropped(log::base(), "a posted call");
                // Nothing may leave an event handler.
            }
        },
        Qt::QueuedConnection);
    return true;
}

bool Mailbox::is_open() const
{
    std::lock_guard lock(m_mutex);
    return m_relay != nullptr;
}

void Mailbox::close()
{
    std::lock_guard lock(m_mutex); // waits for a post that is under way
    m_relay = nullptr;
}

Inbox::Inbox() : m_relay(std::make_unique<QObject>()), m_box(new Mailbox(m_relay.get())) {}

Inbox::~Inbox()
{
    m_box->close();
    // m_relay goes now, taking the calls still queued for it.
}

void run_detached(std::function<void()> work)
{
    const auto guarded = [](const std::function<void()>& fn) {
        try {
            fn();
        } catch (...) {
            log::dropped(log::base(), "a detached worker");
            // Nothing may leave a thread's entry.
        }
    };
    // Held while the thread is started and looked at: the thread cannot end, and its
    // object cannot be deleted, before this function knows whether it started.
    auto gate = std::make_shared<std::mutex>();
    std::unique_lock starting(*gate);
    QThread* thread = nullptr;
    try {
        thread = QThread::create([gate, work, guarded] {
            {
                const std::lock_guard started(*gate);
            }
            guarded(work);
        });
    } catch (...) {
        log::dropped(log::base(), "making a worker thread");
        thread = nullptr;
    }
    if (thread) {
        // The thread object is deleted once its thread has ended, by the application's
        // thread (whose event loop outlives every page); a thread still running at exit
        // is never waited for, since the process ends without destroying it.
        if (auto* app = QCoreApplication::instance())
            thread->moveToThread(app->thread());
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        thread->start();
        if (thread->isRunning() || thread->isFinished())
            return;    // `starting` opens the gate
        delete thread; // the system made no thread
    }
    starting.unlock();
    guarded(work);
}

} // namespace hy::ui_post
