#pragma once

#include "core/base/json_io.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The server catalogue. Every operation reads servers.json anew and every change
// rewrites it whole; entries are the JSON objects as read, so members this code does
// not know survive. Runs on the UI thread only. Every change holds the lock file
// servers.json.lock from its read to its write, so that changes made by two processes
// at once are both kept.
namespace hy::server_manager {

using ServerEntry = json_io::Json;

// Typed reads of an entry's members, each with the default that applies when the
// member is absent or of another type. Writes go through the setters, which change
// only their member, so that members this code does not know survive a rewrite.
inline constexpr int DEFAULT_PORT = 25565;
inline constexpr int DEFAULT_RCON_PORT = 25575;
inline constexpr int DEFAULT_RAM_GB = 8;
// The emoji shown for an entry that has none, and stored when the wizard's is blank.
QString default_emoji();

// What the server is and where its folder is.
QString id(const ServerEntry& entry);
QString name(const ServerEntry& entry, const QString& fallback = {});
QString path(const ServerEntry& entry);
QString kind(const ServerEntry& entry);
QString emoji(const ServerEntry& entry);

// How it is reached: the game and RCON ports, and the access method ("playit" or
// "portforward" as stored; empty when absent).
int port(const ServerEntry& entry);
int rcon_port(const ServerEntry& entry);
QString exposure(const ServerEntry& entry);
bool has_playit(const ServerEntry& entry);

// How it runs.
int ram_gb(const ServerEntry& entry);
bool allow_non_premium(const ServerEntry& entry);
// The stored public address; none when it is null, absent or not text.
std::optional<QString> public_addr(const ServerEntry& entry);
bool is_port_forwarded(const ServerEntry& entry);
// The kind a start is asked for: the stored one, except that the older "bmc5" packs
// are started, and listed while running, as "modpack", and that the kinds installed as
// one server jar ("paper", "purpur", and "fabric" through its launcher saved as
// server.jar) start as "vanilla" does, and the loaders whose own installer set up how
// they start ("forge", "neoforge", "quilt") as "modpack" does.
QString launch_kind(const ServerEntry& entry);

// "install_incomplete": the server's installation has not ended well yet (it failed, was
// stopped, or the application ended while it ran), so the server cannot start. An entry
// without the member, as every entry made before it existed, counts as installed.
bool install_incomplete(const ServerEntry& entry);
// Setting it off drops the member, so that an installed entry reads as it always has.
void set_install_incomplete(ServerEntry& entry, bool incomplete);

void set_ram_gb(ServerEntry& entry, int gb);
void set_allow_non_premium(ServerEntry& entry, bool on);
void set_exposure(ServerEntry& entry, const QString& exposure);
void set_emoji(ServerEntry& entry, const QString& emoji);

std::vector<ServerEntry> list_servers();

// Draws a new id, creates SERVERS_DIR/<id> and appends the entry with its defaults.
ServerEntry create_server_entry(const QString& name, const QString& kind);

// What the creation flow collects for a new server.
struct NewServer {
    QString name;     // trimmed, never empty
    QString kind;     // "vanilla", "paper", "purpur", "fabric" (installers::kinds) or "modpack"
    QString exposure; // "playit" or "portforward"
    bool allow_non_premium = true;
    int ram_gb = DEFAULT_RAM_GB; // 2 to 24
    QString emoji;               // trimmed; the default emoji when blank
    QString game_version;        // the chosen game version; empty: the newest release
    QString loader_version;      // a loader kind's chosen loader version; empty: the recommended one
};

// create_server_entry(), then the entry rewritten with the choices made and marked
// install_incomplete until its installation has ended well (mark_installed). `recorded`
// is set once the entry is in the catalogue, so that a failure after that point can
// still show its card.
ServerEntry add_new_server(const NewServer& choices, bool& recorded);

// Replaces, whole, the first stored entry with the same id; adds nothing. Throws
// hy::Error "Server not found" when no entry has the id (the catalogue is not written).
void update_server(const ServerEntry& entry);

// Drops the install_incomplete mark of the stored entry with the id and lets `record`
// write what the installation set up (its versions), leaving every other member as
// stored. Throws hy::Error "Server not found" when no entry has the id.
void mark_installed(const QString& id, const std::function<void(ServerEntry&)>& record = {});

std::optional<ServerEntry> get_server(const QString& id);

// Why an action on the server with this id cannot go ahead: none while the catalogue
// holds its entry; a plain message when the entry is gone (the server was deleted) or
// the catalogue cannot be read. Never throws.
std::optional<QString> entry_problem(const QString& id);

// Drops every entry with the id; then moves the folder of the last one dropped into
// DELETED_DIR when asked to.
void delete_server(const QString& id, bool move_files_to_deleted = true);

} // namespace hy::server_manager
