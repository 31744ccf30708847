#pragma once

#include "core/installers/install_result.h"
#include "core/installers/progress.h"
#include "core/platform/platform_profile.h"
#include "core/server/pack_start.h"

#include <QString>

#include <functional>
#include <optional>

// Server packs: installation from a ZIP and the rewrite of a pack's variables.txt.
namespace hy::installers::modpack_zip {

// Installs a server pack the user has on disk into `server_dir`: extracts the ZIP (a
// pack whose files all lie in one top folder as if they lay at the top), gives its
// shell start scripts LF line ends (for a profile whose scripts run in the shell),
// settles how it starts (_start_plan; a pack that cannot start is refused here) and
// reports what it found ("pack", 0.1, "Forge 47.3.0 for 1.20.1, started by run.sh"),
// provisions the runtime (the feature version that the pack's top-level variables.txt
// recommends, else the one its game version needs, else 21), writes eula.txt, a new rcon_password.txt and the merged
// server.properties (both owner-only) and patches a top-level variables.txt. Runs on
// the calling (worker) thread, reporting through `progress_cb` there. Returns zip
// (the path given, in native form) and java. Every failure throws hy::Error. The pack
// is extracted aside and moved into the folder only when whole (a damaged pack or a
// full disk leaves none of it there; one that would not fit is refused before
// writing); what later steps wrote stays.
InstallResult install_modpack_from_zip(const QString& server_dir, const QString& zip_path, bool allow_non_premium,
                                       int ram_gb, const ProgressFn& progress_cb,
                                       const platform::PlatformProfile& profile = platform::PlatformProfile::host());

// The pack's server.properties (none when it has none) rewritten with RCON on, the
// chosen premium mode and the new password: comments, blank lines and lines without
// "=" dropped, keys and values trimmed, one line per key at its first place with its
// last value, missing keys appended. "\n" line breaks, also after the last line.
QString _merge_properties(const std::optional<QString>& existing, bool allow_non_premium, const QString& password);

// How the installed pack will start (pack_start::plan). A pack with start files for
// Windows only gets, on another system, the profile's first script written from the
// batch file (`written_from` then names it). Throws hy::Error with the reason when the
// pack cannot start on the profile's system.
pack_start::Plan _start_plan(const QString& server_dir, const platform::PlatformProfile& profile,
                             QString& written_from);

// Whether a server pack in a ZIP (not yet installed) has a start script that stops when
// its folder's path has a blank (pack_start::refuses_blank_path), so that the creation
// can warn before installing into such a folder. Reads the archive's headers and its
// start scripts only. Throws hy::Error when the archive cannot be read.
bool pack_refuses_blank_path(const QString& zip_path,
                             const platform::PlatformProfile& profile = platform::PlatformProfile::host());

// The feature version a variables.txt recommends on its RECOMMENDED_JAVA_VERSION line
// (the first one that begins with the key), or none.
std::optional<int> _recommended_java_version(const QString& variables_text);

} // namespace hy::installers::modpack_zip
