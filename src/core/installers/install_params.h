#pragma once

#include "core/installers/fabric.h"
#include "core/installers/forge.h"
#include "core/installers/neoforge.h"
#include "core/installers/paper.h"
#include "core/installers/purpur.h"
#include "core/installers/quilt.h"

#include <QString>

#include <optional>

namespace hy::installers {

// What one installation needs.
struct InstallParams {
    QString server_dir;
    // "vanilla" runs the vanilla installer; "paper", "purpur" and "fabric" that kind's
    // installer with its build below (without one, resolved from mc_version and
    // loader_version on the worker thread); "runtime" replaces the folder's Java by one of
    // `java_major`; anything else runs the server-pack installer.
    QString kind;
    int ram_gb = 8;
    bool allow_non_premium = true;
    std::optional<QString> mc_version;       // none: the newest release
    std::optional<QString> loader_version;   // Fabric's loader; none: the recommended one
    std::optional<QString> zip_path;         // required for the server-pack installer
    int java_major = 0;                      // for "runtime"
    std::optional<paper::Build> paper;       // required for "paper"
    std::optional<purpur::Build> purpur;     // required for "purpur"
    std::optional<fabric::Build> fabric;     // required for "fabric"
    std::optional<quilt::Build> quilt;       // required for "quilt"
    std::optional<forge::Build> forge;       // required for "forge"
    std::optional<neoforge::Build> neoforge; // required for "neoforge"
};

} // namespace hy::installers
