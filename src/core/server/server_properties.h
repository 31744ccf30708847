#pragma once

#include "core/platform/platform_profile.h"

#include <QString>

// Reading and setting single keys of a server's server.properties by simple line
// rules: a key's line is one that begins with the key immediately followed by "="
// (letter case as written, nothing before the key). Runs on the UI thread.
namespace hy::server_properties {

// server.properties in the server folder.
QString props_path(const QString& server_dir);

// The value of the first line of `key`, trimmed and lower-cased, is "true". The
// default when the file does not exist or has no such line. The file is read as
// UTF-8 with undecodable bytes dropped. Throws hy::Error when it exists but cannot
// be read.
bool read_prop_bool(const QString& path, const QString& key, bool fallback);

// Replaces every line of `key` with key=value, or appends that line when there is
// none, and writes the file back (atomically, owner-only: it holds the RCON
// password) with the profile's line break after every line. Every other line is
// kept byte for byte, also bytes that are not UTF-8. A missing file is left missing.
// Throws hy::Error when the file cannot be read or written.
void set_prop(const QString& path, const QString& key, const QString& value,
              const platform::PlatformProfile& profile = platform::PlatformProfile::host());

} // namespace hy::server_properties
