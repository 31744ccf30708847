#include "core/server_start.h"

#include "core/pack_restart.h"

namespace hy::server_start {

Started start(const server_manager::ServerEntry& entry)
{
    Started s;
    s.entry = entry;
    const QString server_id = json_io::text(s.entry, "id");
    const QString path = json_io::text(s.entry, "path");
    QString kind = json_io::text(s.entry, "kind");
    if (kind == QLatin1String("bmc5"))
        kind = QStringLiteral("modpack");
    if (kind == QLatin1String("modpack") && !runtime::REGISTRY.is_running(server_id)) {
        if (pack_restart::apply_to_folder(path, s.entry))
            server_manager::update_server(s.entry);
    }
    s.row = runtime::REGISTRY.start(server_id, kind, path, json_io::integer(s.entry, "ram_gb", 8));
    return s;
}

} // namespace hy::server_start
