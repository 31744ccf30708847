#pragma once

#include "core/platform/platform_profile.h"
#include "core/platform/process_table.h"
#include "core/run/processes.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

// Starting installed servers as child processes, and finding and ending a server's
// Java process by the server folder in its command line. Keeps no state; the finding
// and ending functions are safe to call from several threads at once, the starting
// ones run on the UI thread.
namespace hy::launch {

using ProcessHandle = platform::Process;

// The most recently created process whose name contains "java" (any letter case) and
// whose command line, joined with blanks, contains the folder (any letter case).
// Null when there is none, or when the folder is empty. A Java that only prints its
// version or settings (the short-lived check that pack start scripts make of the
// runtime before they start the server with it) is not a server.
std::optional<ProcessHandle> find_server_proc(const QString& server_dir);

// find_server_proc for several folders from one walk over the process table: element
// i answers server_dirs[i] exactly as find_server_proc(server_dirs[i]) would.
std::vector<std::optional<ProcessHandle>> find_server_procs(const QStringList& server_dirs);

// Sends the termination request; when that was delivered, waits up to `timeout`
// seconds for the end and then kills. Never fails; reports nothing.
void terminate_proc(const ProcessHandle& proc, double timeout = 15.0);

using platform::PlatformProfile;

// The command that starts a vanilla server: Java (the portable runtime's, else "java"
// from the search path), the heap flags, -jar, the full path of server.jar, nogui.
// Throws hy::Error when server.jar is missing.
QStringList _vanilla_command(const QString& server_dir, int ram_gb,
                             const PlatformProfile& profile = PlatformProfile::host());

// The command that runs the first of the pack's start scripts that exists, through
// the profile's interpreter. Throws hy::Error naming the scripts when there is none.
QStringList _modpack_command(const QString& server_dir, const PlatformProfile& profile = PlatformProfile::host());

// Starts the server in its folder and returns at once. Failures (hy::Error) carry the
// messages above or the system's reason.
processes::ChildHandle start_vanilla_server(const QString& server_dir, int ram_gb);
// Writes the memory setting into variables.txt and user_jvm_args.txt first, also when
// no start script is then found.
processes::ChildHandle start_modpack_server(const QString& server_dir, int ram_gb);

} // namespace hy::launch
