#include "core/run/console_notes.h"

#include "core/run/runtime.h"

#include <QHash>

#include <mutex>

namespace hy::console_notes {

namespace {

std::mutex g_mutex;

// Made on first use and never destroyed: detached workers may add lines up to the
// process's end.
QHash<QString, std::shared_ptr<console_capture::LineRing>>& rings()
{
    static auto* table = new QHash<QString, std::shared_ptr<console_capture::LineRing>>;
    return *table;
}

} // namespace

void add(const QString& server_id, const QString& line)
{
    if (const auto row = runtime::REGISTRY.get(server_id)) {
        row->log.append(QStringList{line});
        return;
    }
    std::shared_ptr<console_capture::LineRing> ring;
    {
        std::lock_guard lock(g_mutex);
        auto& slot = rings()[server_id];
        if (!slot)
            slot = std::make_shared<console_capture::LineRing>(200);
        ring = slot;
    }
    ring->append(QStringList{line});
}

std::shared_ptr<const console_capture::LineRing> ring_of(const QString& server_id)
{
    std::lock_guard lock(g_mutex);
    return rings().value(server_id);
}

} // namespace hy::console_notes
