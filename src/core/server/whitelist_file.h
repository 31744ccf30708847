#pragma once

#include "core/base/json_io.h"
#include "core/platform/platform_profile.h"

#include <QString>

// The game server's whitelist.json, edited directly when the server cannot be asked
// over RCON. Runs on the UI thread.
namespace hy::whitelist_file {

// whitelist.json in the server folder.
QString whitelist_path(const QString& server_dir);

// The list with the edit applied. Add: appends {"uuid": "", "name": name} unless an
// object with exactly that "name" (letter case counts) is there. Remove: drops every
// object with exactly that "name". Everything else stays, in order, also elements
// that are not objects.
json_io::Json _apply_edit(json_io::Json list, const QString& name, bool add);

enum class Outcome {
    Updated,    // the file was written (also when nothing changed)
    Unreadable, // the file exists but is not a readable JSON array: left untouched
    NotWritten, // the edit could not be written
};

struct EditResult {
    Outcome outcome;
    QString message; // for Unreadable and NotWritten: names the file and the problem
};

// Reads whitelist.json (a missing file is an empty list), applies the edit and writes
// the list back in the application's JSON layout with the profile's line breaks. A
// server folder that does not exist is not made: NotWritten. Never throws.
EditResult edit(const QString& server_dir, const QString& name, bool add,
                const platform::PlatformProfile& profile = platform::PlatformProfile::host());

} // namespace hy::whitelist_file
