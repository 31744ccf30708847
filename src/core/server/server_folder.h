#pragma once

#include "core/base/text_io.h"
#include "core/platform/platform_profile.h"

#include <QString>
#include <QStringList>

#include <optional>

// A server folder's own rules, shared by the installers that fill it and the code
// that starts and talks to the server: the portable Java inside runtime/, the heap
// rule, eula.txt, rcon_password.txt, a pack's variables.txt and its start scripts.
namespace hy::server_folder {

// The world's folders: <server>/world, which holds the nether as world/DIM-1.
struct WorldPaths {
    QString overworld;
    QString nether;
};
WorldPaths world_paths(const QString& server_dir);

// <server>/backups, where backups are kept, and <server>/deleted, where the folders
// the world tools replace are moved aside.
QString backups_dir(const QString& server_dir);
QString deleted_dir(const QString& server_dir);

// <server_dir>/runtime/java, where the portable runtime is extracted.
QString java_dir(const QString& server_dir);

// The first <bin>/<java executable> found at any depth below <server_dir>/runtime/java
// (that folder included), as a path that begins with `server_dir`; none when the
// folder is missing or holds no such file.
std::optional<QString> find_java_exe(const QString& server_dir,
                                     const platform::PlatformProfile& profile = platform::PlatformProfile::host());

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

// The password in rcon_password.txt; none when the file is missing, unreadable or
// blank (surrounding white space is not part of it).
std::optional<QString> read_rcon_password(const QString& server_dir);

// Java's initial heap in GB for a memory limit of ram_gb: the larger of 2 and half of it.
int initial_heap_gb(int ram_gb);

// The path in the form variables.txt expects: every backslash doubled, then a
// backslash before every colon (C:\a becomes C\:\\a).
QString _escape_windows_path_for_variables(const QString& path);

// The Java path as the JAVA value of variables.txt holds it between its double quotes.
// A batch script reads the file with the escaped form above; a shell script sources
// it, so there the path is quoted the way the shell reads it (a backslash before every
// ", $, ` and \), and a folder holding any of them, or a colon, comes out unchanged.
QString _java_value_for_variables(const QString& java_exe, const platform::PlatformProfile& profile);

// The one rewrite of a pack's variables.txt, with "\n" line breaks in and out:
// JAVA_ARGS gets "-Xmx<n>G -Xms<x>G", JAVA the Java path in the profile's form (only
// when one is given), WAIT_FOR_USER_INPUT false and SKIP_JAVA_CHECK true. Only lines
// that begin with the key at their very start are touched; no line is ever added.
// Idempotent.
QString apply_variables_patch(const QString& text, int ram_gb, const std::optional<QString>& java_exe,
                              const platform::PlatformProfile& profile = platform::PlatformProfile::host());

// Rewrites the pack's variables.txt with the memory setting and the portable Java
// (when there is one), in the profile's line breaks; nothing when the file is missing.
// Throws hy::Error when it cannot be read or written.
void patch_variables_txt(const QString& server_dir, int ram_gb,
                         const platform::PlatformProfile& profile = platform::PlatformProfile::host());

// The file name of the first of the profile's pack start scripts that the folder
// holds, or none.
std::optional<QString> find_start_script(const QString& server_dir,
                                         const platform::PlatformProfile& profile = platform::PlatformProfile::host());

// The script names the profile tries, in order.
QStringList start_script_names(const platform::PlatformProfile& profile = platform::PlatformProfile::host());

} // namespace hy::server_folder
