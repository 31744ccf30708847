#include "core/backup/world_hold.h"

#include "core/base/log.h"

#include <QHash>

namespace hy::world_hold {

namespace {

// Holds per server id; more than one only if two folders were entered under one id.
QHash<QString, int>& holds()
{
    static QHash<QString, int> table;
    return table;
}

} // namespace

Events& EVENTS()
{
    static Events* events = new Events; // lives to the end of the process
    return *events;
}

std::unique_ptr<Hold> Hold::try_take(const QString& server_id, const QString& server_dir)
{
    auto busy = backup_job::Busy::try_take(server_dir);
    if (!busy)
        return nullptr;
    std::unique_ptr<Hold> hold(new Hold(server_id, std::move(busy)));
    if (++holds()[server_id] == 1)
        Q_EMIT EVENTS().held(server_id);
    return hold;
}

Hold::Hold(QString id, std::unique_ptr<backup_job::Busy> busy) : m_id(std::move(id)), m_busy(std::move(busy)) {}

Hold::~Hold()
{
    m_busy.reset(); // scheduled backups may look again once the listeners have run
    const auto it = holds().find(m_id);
    if (it == holds().end() || --*it > 0)
        return;
    holds().erase(it);
    try {
        Q_EMIT EVENTS().released(m_id, m_done);
    } catch (...) {
        log::dropped(log::backup(), "telling the automatic starts that a world action ended");
        // What a listener paused stays paused: the host starts the server by hand.
    }
}

bool is_held(const QString& server_id) { return holds().value(server_id) > 0; }

} // namespace hy::world_hold
