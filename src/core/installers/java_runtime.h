#pragma once

#include "core/installers/progress.h"
#include "core/platform/platform_profile.h"

#include <QString>

#include <functional>
#include <optional>

namespace hy::http {
class Client;
}

// The portable Java runtime kept in every server folder: the archive downloaded to
// runtime/temurin-jre<N>.<zip|tar.gz> (kept after extraction) and its contents below
// runtime/java. Everything here runs on the installer's worker thread.
namespace hy::installers::java_runtime {

// The feature version provisioned when nothing names another one.
inline constexpr int DEFAULT_MAJOR = 21;

// runtime/temurin-jre<major>.<archive type of the profile> below the server folder.
QString archive_path(const QString& server_dir, int major,
                     const platform::PlatformProfile& profile = platform::PlatformProfile::host());

// Downloads the runtime of feature version `major` through `client` to archive_path()
// and verifies it against the SHA-256 its provider publishes next to the release file
// (the redirect hop whose name ends with the archive type, plus ".sha256.txt"). When
// no checksum can be had or the archive does not match it, the archive is deleted
// and the call fails. `on_fraction` as for installers::_download.
void download_verified(http::Client& client, const QString& server_dir, int major,
                       const std::function<void(double)>& on_fraction,
                       const platform::PlatformProfile& profile = platform::PlatformProfile::host());

// Extracts the downloaded archive into runtime/java and returns the Java found there,
// failing as require_java_exe() does.
QString extract_runtime(const QString& server_dir, int major,
                        const platform::PlatformProfile& profile = platform::PlatformProfile::host());

// server_folder::find_java_exe(), or the failure "No encontré <java> dentro de runtime/java".
QString require_java_exe(const QString& server_dir,
                         const platform::PlatformProfile& profile = platform::PlatformProfile::host());

// The server-pack installer's provisioning. When runtime/java already holds a Java it
// is returned at once, with no report and no download. Otherwise a fresh archive is
// downloaded with a client of its own, verified and extracted over the folder:
// reports ("java", 0.2, "Descargando Java (JRE <major>)"), ("java", 0.2 + 0.25 p,
// "Descargando Java") per chunk, ("java", 0.46, "Extrayendo Java").
QString _ensure_java_runtime(const QString& server_dir, const ProgressFn& progress_cb, int major = DEFAULT_MAJOR,
                             const platform::PlatformProfile& profile = platform::PlatformProfile::host());

// The feature version of the folder's runtime, from the release file beside its bin/
// (JAVA_VERSION="21.0.5" -> 21, "1.8.0_402" -> 8); none when there is no runtime or it
// does not say.
std::optional<int> installed_major(const QString& server_dir,
                                   const platform::PlatformProfile& profile = platform::PlatformProfile::host());

// A server's runtime replaced by one of feature version `major` (a pack whose game
// needs a newer Java than the one it was installed with): downloaded and verified
// first, then the old runtime/java moved aside into the server's deleted/ folder and
// the new one extracted. A failed download leaves the old runtime in place. Reports as
// _ensure_java_runtime does. Returns the new Java.
QString upgrade_runtime(const QString& server_dir, int major, const ProgressFn& progress_cb,
                        const platform::PlatformProfile& profile = platform::PlatformProfile::host());

// The vanilla installer's runtime step, through the installer's client. Always reports
// ("java", 0.08, "Descargando Java portable (JRE <major>)"). A runtime/java that holds
// anything at all counts as present ("java", 0.32, "Java ya existe") and is not
// repaired; otherwise the runtime is downloaded (reports 0.08 + 0.22 p, "Descargando
// Java portable"), verified, reported ("java", 0.32, "Extrayendo Java") and extracted.
// Returns the Java found, or fails as require_java_exe() does.
QString provision_for_vanilla(http::Client& client, const QString& server_dir, int major, const ProgressFn& progress_cb,
                              const platform::PlatformProfile& profile = platform::PlatformProfile::host());

} // namespace hy::installers::java_runtime
