#pragma once

#include "core/installers/install_result.h"
#include "core/platform/platform_profile.h"

#include <QString>

#include <functional>
#include <optional>

// Server packs: installation from a ZIP and the rewrite of a pack's variables.txt.
namespace hy::installers::modpack_zip {

// Installs a server pack the user has on disk into `server_dir`: extracts the ZIP (a
// pack whose files all lie in one top folder as if they lay at the top), gives its
// shell start scripts LF line ends (for a profile whose scripts run in the shell),
// provisions the runtime (the feature version that the pack's top-level variables.txt
// recommends, else 21), writes eula.txt, a new rcon_password.txt and the merged
// server.properties (both owner-only) and patches a top-level variables.txt. Runs on
// the calling (worker) thread, reporting through `progress_cb` there. Returns zip
// (the path given, in native form) and java. Every failure throws hy::Error; what was
// extracted or written so far stays.
InstallResult install_modpack_from_zip(const QString& server_dir, const QString& zip_path, bool allow_non_premium,
                                       int ram_gb,
                                       const std::function<void(const QString& step, double fraction,
                                                                const QString& detail)>& progress_cb,
                                       const platform::PlatformProfile& profile = platform::PlatformProfile::host());

// The pack's server.properties (none when it has none) rewritten with RCON on, the
// chosen premium mode and the new password: comments, blank lines and lines without
// "=" dropped, keys and values trimmed, one line per key at its first place with its
// last value, missing keys appended. "\n" line breaks, also after the last line.
QString _merge_properties(const std::optional<QString>& existing, bool allow_non_premium, const QString& password);

// The feature version a variables.txt recommends on its RECOMMENDED_JAVA_VERSION line
// (the first one that begins with the key), or none.
std::optional<int> _recommended_java_version(const QString& variables_text);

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

} // namespace hy::installers::modpack_zip
