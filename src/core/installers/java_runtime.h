#pragma once

#include "core/platform/platform_profile.h"

#include <QString>

#include <optional>

// The portable Java runtime kept in every server folder, below runtime/java.
namespace hy::installers::java_runtime {

// The first <bin>/<java executable> found at any depth below <server_dir>/runtime/java
// (that folder included), as a path that begins with `server_dir`; none when the
// folder is missing or holds no such file.
std::optional<QString> find_java_exe(const QString& server_dir,
                                     const platform::PlatformProfile& profile = platform::PlatformProfile::host());

} // namespace hy::installers::java_runtime
