#include "core/server/server_manager.h"

#include "core/base/error.h"
#include "core/base/fs_utils.h"
#include "core/base/i18n.h"
#include "core/base/log.h"
#include "core/server/config.h"
#include "core/server/health_settings.h"
#include "core/server/server_kind.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QUuid>

#include <algorithm>

namespace hy::server_manager {

using json_io::Json;

namespace {

Json servers_of(const Json& db) { return db.contains("servers") ? db["servers"] : Json::array(); }

bool has_id(const Json& entry, const QString& id)
{
    return json_io::has(entry, "id") && entry["id"].is_string() && json_io::text(entry, "id") == id;
}

// How long a change waits for another process's change of the catalogue. A change
// holds the lock for milliseconds; a lock older than the stale time is taken over,
// and so is one whose process has ended.
constexpr int LOCK_WAIT_MS = 10000;
constexpr int LOCK_STALE_MS = 30000;

// Runs one read-modify-write of the catalogue while holding the lock file beside it,
// so that two processes (two copies of the application) never interleave theirs and
// no change is lost: `change` gets the catalogue as read under the lock and edits it
// in place; the result is written before the lock is released.
template <typename Change>
void modify_db(Change&& change)
{
    config::ensure_dirs();
    QLockFile lock(config::DB_PATH() + QStringLiteral(".lock"));
    lock.setStaleLockTime(LOCK_STALE_MS);
    if (!lock.tryLock(LOCK_WAIT_MS)) {
        if (lock.error() == QLockFile::LockFailedError)
            throw Error(
                i18n::tr("server_manager", "%1: another program has been changing the file for more than 10 seconds")
                    .arg(config::DB_PATH()));
        throw Error(i18n::tr("server_manager", "%1.lock: the lock file cannot be made").arg(config::DB_PATH()));
    }
    Json db = config::load_db();
    change(db);
    config::save_db(db);
}

} // namespace

QString default_emoji() { return QStringLiteral("🧱"); }

QString id(const ServerEntry& entry) { return json_io::text(entry, "id"); }
QString name(const ServerEntry& entry, const QString& fallback) { return json_io::text(entry, "name", fallback); }
QString path(const ServerEntry& entry) { return json_io::text(entry, "path"); }
QString kind(const ServerEntry& entry) { return json_io::text(entry, "kind"); }
QString exposure(const ServerEntry& entry) { return json_io::text(entry, "exposure"); }
QString emoji(const ServerEntry& entry) { return json_io::text(entry, "emoji", default_emoji()); }
int port(const ServerEntry& entry) { return json_io::integer(entry, "port", DEFAULT_PORT); }
int rcon_port(const ServerEntry& entry) { return json_io::integer(entry, "rcon_port", DEFAULT_RCON_PORT); }
int ram_gb(const ServerEntry& entry) { return json_io::integer(entry, "ram_gb", DEFAULT_RAM_GB); }
bool allow_non_premium(const ServerEntry& entry) { return json_io::boolean(entry, "allow_non_premium", true); }
bool has_playit(const ServerEntry& entry) { return json_io::boolean(entry, "has_playit", false); }
bool is_port_forwarded(const ServerEntry& entry) { return exposure(entry) == QLatin1String("portforward"); }

QString launch_kind(const ServerEntry& entry)
{
    const QString k = kind(entry);
    // The loaders whose own installer wrote how they start run as a pack does.
    if (k == QLatin1String("bmc5") || k == QLatin1String("forge") || k == QLatin1String("neoforge") ||
        k == QLatin1String("quilt"))
        return QStringLiteral("modpack");
    if (k == QLatin1String("paper") || k == QLatin1String("purpur") || k == QLatin1String("fabric"))
        return QStringLiteral("vanilla");
    return k;
}

std::optional<QString> public_addr(const ServerEntry& entry)
{
    if (!json_io::has(entry, "public_addr") || !entry["public_addr"].is_string())
        return std::nullopt;
    return json_io::text(entry, "public_addr");
}

bool install_incomplete(const ServerEntry& entry) { return json_io::boolean(entry, "install_incomplete", false); }

void set_install_incomplete(ServerEntry& entry, bool incomplete)
{
    if (incomplete)
        entry["install_incomplete"] = true;
    else if (entry.is_object())
        entry.erase("install_incomplete");
}

void set_ram_gb(ServerEntry& entry, int gb) { entry["ram_gb"] = gb; }
void set_allow_non_premium(ServerEntry& entry, bool on) { entry["allow_non_premium"] = on; }
void set_exposure(ServerEntry& entry, const QString& exposure) { entry["exposure"] = json_io::utf8(exposure); }
void set_emoji(ServerEntry& entry, const QString& emoji) { entry["emoji"] = json_io::utf8(emoji); }

std::vector<ServerEntry> list_servers()
{
    const Json servers = servers_of(config::load_db());
    return std::vector<ServerEntry>(servers.begin(), servers.end());
}

ServerEntry create_server_entry(const QString& name, const QString& kind)
{
    const QString id = QUuid::createUuid().toString(QUuid::Id128).left(10);
    const QString path = QDir::toNativeSeparators(QDir(config::SERVERS_DIR()).absoluteFilePath(id));
    Json entry = {
        {"id", json_io::utf8(id)},     {"name", json_io::utf8(name)}, {"kind", json_io::utf8(kind)},
        {"path", json_io::utf8(path)}, {"port", DEFAULT_PORT},        {"rcon_port", DEFAULT_RCON_PORT},
        {"has_playit", false},         {"public_addr", nullptr},      {"exposure", "playit"},
        {"allow_non_premium", true},   {"ram_gb", DEFAULT_RAM_GB},    {"emoji", "🟩"},
    };
    // The folder is made only once the catalogue has been read, so that a catalogue
    // that cannot be read leaves nothing behind.
    bool made = false;
    try {
        modify_db([&](Json& db) {
            fs_utils::make_dirs(path);
            made = true;
            if (!db.contains("servers"))
                db["servers"] = Json::array();
            db["servers"].push_back(entry);
        });
    } catch (...) {
        if (made)
            QDir().rmdir(path); // the new, still empty folder: no entry names it
        throw;
    }
    return entry;
}

ServerEntry add_new_server(const NewServer& choices, bool& recorded)
{
    ServerEntry entry = create_server_entry(choices.name, choices.kind);
    recorded = true;
    set_exposure(entry, choices.exposure);
    set_allow_non_premium(entry, choices.allow_non_premium);
    set_ram_gb(entry, choices.ram_gb);
    set_emoji(entry, choices.emoji.isEmpty() ? default_emoji() : choices.emoji);
    health_settings::set_restart_on_crash(entry, true); // on for every new server
    // The versions to install, kept so that finishing an interrupted installation
    // installs the same; the installation writes what it set up over them.
    server_kind::set_versions(entry, {choices.game_version, QString(), choices.loader_version, QString()});
    set_install_incomplete(entry, true); // until its installation has ended well
    update_server(entry);
    return entry;
}

void update_server(const ServerEntry& entry)
{
    modify_db([&](Json& db) {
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
        // Nothing is written for an entry that is no longer there (deleted meanwhile).
        if (!found)
            throw Error(i18n::tr("server_manager", "Server not found"));
        db["servers"] = std::move(servers);
    });
}

void mark_installed(const QString& id, const std::function<void(ServerEntry&)>& record)
{
    modify_db([&](Json& db) {
        Json servers = servers_of(db);
        const auto stored = std::find_if(servers.begin(), servers.end(), [&](const Json& e) { return has_id(e, id); });
        if (stored == servers.end())
            throw Error(i18n::tr("server_manager", "Server not found"));
        set_install_incomplete(*stored, false);
        if (record)
            record(*stored);
        db["servers"] = std::move(servers);
    });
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
        return i18n::tr("server_manager", "This server is no longer in the server list: it has been deleted.");
    } catch (const std::exception& e) {
        return error_text(e);
    } catch (...) {
        log::dropped(log::server(), "checking the entry is still in the catalogue");
        return i18n::tr("server_manager", "The server list could not be read.");
    }
}

void delete_server(const QString& id, bool move_files_to_deleted)
{
    std::optional<Json> dropped;
    modify_db([&](Json& db) {
        Json kept = Json::array();
        for (const auto& entry : servers_of(db)) {
            if (has_id(entry, id))
                dropped = entry;
            else
                kept.push_back(entry);
        }
        db["servers"] = std::move(kept);
    });

    if (dropped && move_files_to_deleted) {
        const QString path = json_io::text(*dropped, "path");
        if (!path.isEmpty() && QFileInfo::exists(path))
            fs_utils::safe_move(path, config::DELETED_DIR());
    }
}

} // namespace hy::server_manager
