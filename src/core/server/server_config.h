#pragma once

#include "core/server/server_manager.h"

#include <QString>

#include <optional>

// The settings a server page changes: cracked mode, the memory limit, the whitelist
// and operator rights. Each operation does its work and returns what the page is to
// tell the user; the page only shows it. Those that change the catalogue run on the UI
// thread; whitelist_edit and grant_op talk to the server (seconds against one that does
// not answer) and touch only the server folder and the copy of the entry they are
// given, so the page runs them off the UI thread.
namespace hy::server_config {

struct Outcome {
    enum class Box { None, Information, Warning, Critical };
    Box box = Box::None;
    QString title;
    QString text;
    bool operator==(const Outcome&) const = default;
};

// The memory field's text as a whole number in decimal, with an optional sign and
// nothing else; none for anything else (a decimal point, letters, blank).
std::optional<qlonglong> whole_number(const QString& text);

// Sets allow_non_premium in the catalogue, then online-mode (its opposite) in
// server.properties. When the catalogue cannot be written nothing changes, `entry`
// included, and `stored` comes back false; a server.properties that cannot be
// rewritten is reported after the catalogue has changed.
Outcome set_cracked(server_manager::ServerEntry& entry, bool on, bool& stored);

// white-list in server.properties; false when the file cannot be read.
bool whitelist_enabled(const QString& server_dir);

// white-list in server.properties.
Outcome set_whitelist_enabled(const QString& server_dir, bool on);

// The memory field's text, trimmed, as a limit of 2 to 24 GB stored in the catalogue
// (and in `entry` once stored); anything else is refused.
Outcome save_ram(server_manager::ServerEntry& entry, const QString& typed);

// Adds or removes a player: over RCON when the password file is there and the server
// answers, else in whitelist.json. A blank name does nothing.
Outcome whitelist_edit(const server_manager::ServerEntry& entry, const QString& typed, bool add);

// Grants operator rights over RCON. A blank name does nothing.
Outcome grant_op(const server_manager::ServerEntry& entry, const QString& typed);

} // namespace hy::server_config
