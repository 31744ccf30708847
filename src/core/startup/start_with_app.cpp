#include "core/startup/start_with_app.h"

#include "core/backup/world_hold.h"
#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/base/log.h"
#include "core/net/net.h"
#include "core/run/launch.h"
#include "core/run/runtime.h"
#include "core/run/server_start.h"
#include "core/server/health_settings.h"

#include <QDateTime>
#include <QTimer>

namespace hy::start_with_app {

QStringList plan(const std::vector<server_manager::ServerEntry>& entries)
{
    QStringList ids;
    for (const auto& e : entries) {
        const QString id = server_manager::id(e);
        if (!id.isEmpty() && health_settings::start_with_app(e) && !ids.contains(id))
            ids.append(id);
    }
    return ids;
}

StartQueue::StartQueue(QObject* parent) : QObject(parent)
{
    m_timer = new QTimer(this);
    m_timer->setInterval(CHECK_MS);
    connect(m_timer, &QTimer::timeout, this, &StartQueue::_check);
    connect(&world_hold::EVENTS(), &world_hold::Events::released, this, &StartQueue::_world_released);
}

void StartQueue::run(const std::vector<server_manager::ServerEntry>& entries)
{
    m_queue = plan(entries);
    m_held.clear();
    m_current.clear();
    _next();
}

void StartQueue::_next()
{
    m_timer->stop();
    m_current.clear();
    while (!m_queue.isEmpty()) {
        const QString id = m_queue.takeFirst();
        if (world_hold::is_held(id)) {
            m_held.append(id);
            continue;
        }
        const auto entry = server_manager::get_server(id);
        if (!entry)
            continue;
        const QString path = server_manager::path(*entry);
        bool running = runtime::REGISTRY.is_running(id);
        try {
            const auto proc = launch::find_server_proc(path);
            running = running || (proc && proc->is_running());
        } catch (...) {
            log::dropped(log::startup(), "process discovery before a start with the application");
        }
        if (running) {
            Q_EMIT skipped(id);
            continue;
        }
        const int port = server_manager::port(*entry);
        if (!net::is_port_free(port)) {
            Q_EMIT failed(id,
                          i18n::tr("start_with_app", "I cannot start because port %1 is already in use.").arg(port));
            continue;
        }
        try {
            server_start::start(*entry);
        } catch (const std::exception& e) {
            Q_EMIT failed(id, error_text(e));
            continue;
        }
        Q_EMIT started(id);
        m_current = id;
        m_current_port = port;
        m_current_since = QDateTime::currentMSecsSinceEpoch();
        m_timer->start();
        return;
    }
    if (m_held.isEmpty())
        Q_EMIT finished();
}

void StartQueue::_world_released(const QString& id, bool done)
{
    if (!m_held.removeOne(id))
        return;
    if (!done)
        m_queue.prepend(id);
    // In a later turn: the hold ends inside the world action's own slot.
    QTimer::singleShot(0, this, [this] {
        if (m_current.isEmpty())
            _next();
    });
}

void StartQueue::_check()
{
    if (m_current.isEmpty())
        return;
    const bool ended = !runtime::REGISTRY.is_running(m_current);
    const bool listens = !net::is_port_free(m_current_port);
    const bool too_long = QDateTime::currentMSecsSinceEpoch() - m_current_since > GIVE_UP_MS;
    if (listens || ended || too_long)
        _next();
}

} // namespace hy::start_with_app
