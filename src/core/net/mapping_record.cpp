#include "core/net/mapping_record.h"
#include "core/base/ui_post.h"
#include "core/net/port_mapping.h"
#include "core/server/server_manager.h"

namespace hy::mapping_record {

namespace {

constexpr const char* kMapping = "port_mapping";
constexpr const char* kForward = "forward_lan_addr";

} // namespace

Record read(const json_io::Json& entry)
{
    Record r;
    if (entry.is_object() && entry.contains(kMapping) && entry[kMapping].is_object()) {
        r.enabled = json_io::boolean(entry[kMapping], "enabled", false);
        r.lan_addr = json_io::text(entry[kMapping], "lan_addr");
    }
    r.forward_lan_addr = json_io::text(entry, kForward);
    return r;
}

void set_mapping(json_io::Json& entry, bool enabled, const QString& lan_addr)
{
    entry[kMapping] = json_io::Json::object();
    entry[kMapping]["enabled"] = enabled;
    entry[kMapping]["lan_addr"] = lan_addr.toStdString();
}

void set_manual_forward(json_io::Json& entry, const QString& lan_addr) { entry[kForward] = lan_addr.toStdString(); }

QString forwarded_for(const json_io::Json& entry)
{
    const Record r = read(entry);
    return r.enabled ? r.lan_addr : r.forward_lan_addr;
}

QString description(const json_io::Json& entry) { return QStringLiteral("Hearthyard ") + json_io::text(entry, "name"); }

void save(const json_io::Json& from)
{
    auto stored = server_manager::get_server(json_io::text(from, "id"));
    if (!stored)
        return;
    for (const char* key : {kMapping, kForward}) {
        if (from.contains(key))
            (*stored)[key] = from[key];
    }
    server_manager::update_server(*stored);
}

void release_detached(int port, const QStringList& addresses)
{
    ui_post::run_detached([port, addresses] {
        if (const auto g = port_mapping::discover())
            port_mapping::unmap_port(*g, port, addresses);
    });
}

} // namespace hy::mapping_record
