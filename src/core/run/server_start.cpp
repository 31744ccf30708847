/*
 * Works on a copy of the caller's entry and lets a pack's restart setting be changed and saved
 * before the registry launches, so the launch finds it in place; the caller goes on with the
 * returned entry.
 */
#include "core/run/server_start.h"

#include "core/server/memory_limit.h"
#include "core/server/pack_restart.h"

namespace hy::server_start {

Started start(const server_manager::ServerEntry& entry)
{
    Started s;
    s.entry = entry;
    const QString server_id = server_manager::id(s.entry);
    const QString path = server_manager::path(s.entry);
    const QString kind = server_manager::launch_kind(s.entry);
    // A pack that is already running keeps its files and entry as they are.
    if (kind == QLatin1String("modpack") && !runtime::REGISTRY.is_running(server_id)) {
        if (pack_restart::apply_to_folder(path, s.entry))
            server_manager::update_server(s.entry);
    }
    s.row = runtime::REGISTRY.start(server_id, kind, path, memory_limit::for_launch(s.entry));
    return s;
}

} // namespace hy::server_start
