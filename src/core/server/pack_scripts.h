#pragma once

#include "core/platform/platform_profile.h"

#include <QByteArray>
#include <QString>

// A server pack's start scripts as the profile's interpreter needs them.
namespace hy::pack_scripts {

// Every CR LF pair turned into LF; every other byte (a lone CR included) kept. Works
// on bytes, so a script that is not valid UTF-8 comes through unchanged otherwise.
QByteArray lf_line_ends(const QByteArray& script);

// Scripts written on Windows end their lines with CR LF, which the shell reads as part
// of each command ("$'\r': command not found"). For a profile whose scripts run in the
// POSIX shell, rewrites each of the profile's pack start scripts at the top of
// `server_dir` that holds a CR LF with LF line ends, keeping its permissions; a script
// without one is not touched. Nothing for a Windows profile. Throws hy::Error when a
// script cannot be read or written.
void use_lf_line_ends(const QString& server_dir,
                      const platform::PlatformProfile& profile = platform::PlatformProfile::host());

} // namespace hy::pack_scripts
