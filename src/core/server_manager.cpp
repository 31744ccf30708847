#include "core/server_manager.h"

#include "core/config.h"
#include "core/error.h"
#include "core/i18n.h"
#include "core/fs_utils.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

namespace hy::server_manager {

using json_io::Json;

namespace {

Json servers_of(const Json& db)
{
    return db.contains("servers") ? db["servers"] : Json::array();
}

bool has_id(const Json& entry, const QString& id)
{
    return json_io::has(entry, "id") && entry["id"].is_string() && json_io::text(entry, "id") == id;
}

} // namespace

std::vector<ServerEntry> list_servers()
{
    const Json servers = servers_of(config::load_db());
    return std::vector<ServerEntry>(servers.begin(), servers.end());
}

ServerEntry create_server_entry(const QString& name, const QString& kind)
{
    const QString id = QUuid::createUuid().toString(QUuid::Id128).left(10);
    const QString path = QDir::toNativeSeparators(QDir(config::SERVERS_DIR()).absoluteFilePath(id));
    // The catalogue is read before the folder is made, so that a catalogue that cannot
    // be read leaves nothing behind.
    Json db = config::load_db();
    fs_utils::make_dirs(path);

    Json entry = {
        {"id", json_io::utf8(id)},
        {"name", json_io::utf8(name)},
        {"kind", json_io::utf8(kind)},
        {"path", json_io::utf8(path)},
        {"port", 25565},
        {"rcon_port", 25575},
        {"has_playit", false},
        {"public_addr", nullptr},
        {"exposure", "playit"},
        {"allow_non_premium", true},
        {"ram_gb", 8},
        {"emoji", "🟩"},
    };
    if (!db.contains("servers"))
        db["servers"] = Json::array();
    db["servers"].push_back(entry);
    try {
        config::save_db(db);
    } catch (...) {
        QDir().rmdir(path); // the new, still empty folder: no entry names it
        throw;
    }
    return entry;
}

void update_server(const ServerEntry& entry)
{
    Json db = config::load_db();
    Json servers = servers_of(db);
    const QString id = json_io::text(entry, "id");
    bool found = false;
    for (auto& stored : servers) {
        if (has_id(stored, id)) {
            stored = entry;
            found = true;
            break;
        }
    }
    if (!found)
        throw Error(i18n::tr(QStringLiteral("Server not found")));
    db["servers"] = std::move(servers);
    config::save_db(db);
}

std::optional<ServerEntry> get_server(const QString& id)
{
    for (auto& entry : list_servers()) {
        if (has_id(entry, id))
            return entry;
    }
    return std::nullopt;
}

std::optional<QString> entry_problem(const QString& id)
{
    try {
        if (get_server(id))
            return std::nullopt;
        return i18n::tr(QStringLiteral("This server is no longer in the server list: it has been deleted."));
    } catch (const std::exception& e) {
        return error_text(e);
    } catch (...) {
        return i18n::tr(QStringLiteral("The server list could not be read."));
    }
}

void delete_server(const QString& id, bool move_files_to_deleted)
{
    Json db = config::load_db();
    Json kept = Json::array();
    std::optional<Json> dropped;
    for (const auto& entry : servers_of(db)) {
        if (has_id(entry, id))
            dropped = entry;
        else
            kept.push_back(entry);
    }
    db["servers"] = std::move(kept);
    config::save_db(db);

    if (dropped && move_files_to_deleted) {
        const QString path = json_io::text(*dropped, "path");
        if (!path.isEmpty() && QFileInfo::exists(path))
            fs_utils::safe_move(path, config::DELETED_DIR());
    }
}

} // namespace hy::server_manager
