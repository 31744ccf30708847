#pragma once

#include "core/json_io.h"

#include <QString>

#include <optional>
#include <vector>

// The server catalogue. Every operation reads servers.json anew and every change
// rewrites it whole; entries are the JSON objects as read, so members this code does
// not know survive. Runs on the UI thread only. Every change holds the lock file
// servers.json.lock from its read to its write, so that changes made by two processes
// at once are both kept.
namespace hy::server_manager {

using ServerEntry = json_io::Json;

std::vector<ServerEntry> list_servers();

// Draws a new id, creates SERVERS_DIR/<id> and appends the entry with its defaults.
ServerEntry create_server_entry(const QString& name, const QString& kind);

// Replaces, whole, the first stored entry with the same id; adds nothing. Throws
// hy::Error "Server not found" when no entry has the id (the catalogue is not written).
void update_server(const ServerEntry& entry);

std::optional<ServerEntry> get_server(const QString& id);

// Why an action on the server with this id cannot go ahead: none while the catalogue
// holds its entry; a plain message when the entry is gone (the server was deleted) or
// the catalogue cannot be read. Never throws.
std::optional<QString> entry_problem(const QString& id);

// Drops every entry with the id; then moves the folder of the last one dropped into
// DELETED_DIR when asked to.
void delete_server(const QString& id, bool move_files_to_deleted = true);

} // namespace hy::server_manager
