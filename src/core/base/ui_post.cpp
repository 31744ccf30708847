#include "core/base/ui_post.h"

#include <QMetaObject>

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

} // namespace hy::ui_post
