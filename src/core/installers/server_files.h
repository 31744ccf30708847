#pragma once

#include "core/platform/platform_profile.h"
#include "core/text_io.h"

#include <QString>

// The files both installers write the same way into a server folder.
namespace hy::installers {

// A password of n characters, each drawn independently and uniformly from a-z, A-Z
// and 0-9 by the system's cryptographically secure random source.
QString _rand_pw(int n = 24);

// Writes a text file as UTF-8 with the profile's line break for every "\n", creating
// the folder and replacing any existing file (atomically).
void _write_text(const QString& path, const QString& content, const platform::PlatformProfile& profile,
                 text_io::Access access = text_io::Access::Default);

// eula.txt: a comment line with the address of the game's EULA, then "eula=true".
void write_eula(const QString& server_dir, const platform::PlatformProfile& profile);

// rcon_password.txt: the password alone, no line break, readable by the owner only.
void write_rcon_password(const QString& server_dir, const QString& password, const platform::PlatformProfile& profile);

// Java's initial heap in GB for a memory limit of ram_gb: the larger of 2 and half of it.
int initial_heap_gb(int ram_gb);

} // namespace hy::installers
