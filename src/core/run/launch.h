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
// Java process. The only state is the launchers this run started, by folder; the
// finding and ending functions are safe to call from several threads at once, the
// starting ones run on the UI thread.
namespace hy::launch {

using ProcessHandle = platform::Process;

// What process discovery knows of a Java process, for telling whose server it is.
struct Candidate {
    QString command_line; // the arguments joined with blanks, in folder_key's letter case
    QString cwd;          // its working folder as folder_key gives it; empty when unknown
    std::optional<platform::Pid> session;
    QList<platform::Pid> ancestors; // its parent first, as far as they can be followed
};

// A server folder as discovery compares it: native separators, cleaned, lower case.
QString folder_key(const QString& server_dir);

// Whether the Java process `c` is the server of the folder `key` (folder_key), started
// through `launcher` when this run started it: its command line names the folder (a
// vanilla server's does), or it works in the folder or below it (a pack script's
// `java @user_jvm_args.txt …` runs where the script does), or it descends from the
// launcher (its session, or one of its ancestors, is the launcher). The same rule for
// the card, the page, the stop and the health monitor.
bool belongs_to(const Candidate& c, const QString& key, std::optional<platform::Pid> launcher);

// The most recently created process whose name contains "java" (any letter case) and
// that belongs_to the folder (with the launcher this run started there, if any). Null
// when there is none, or when the folder is empty. A Java that only prints its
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

// The command that runs a jar in the folder as the vanilla server is run: the portable
// runtime's Java (else "java"), the heap flags, -jar, the jar's full path, nogui.
QStringList _jar_command(const QString& server_dir, const QString& jar, int ram_gb,
                         const PlatformProfile& profile = PlatformProfile::host());

// The command that starts a pack (pack_start::plan): the first of its start scripts
// that exists, through the profile's interpreter, or, without one, its server jar as
// _jar_command runs it. Throws hy::Error naming the scripts when it has neither.
QStringList _modpack_command(const QString& server_dir, int ram_gb,
                             const PlatformProfile& profile = PlatformProfile::host());

// The variables a server's start gets: the folder's own runtime first on PATH and as
// JAVA_HOME, so that a plain `java` in any pack script is the server's Java, not
// whatever the computer has (or "java: command not found" on one without). Empty when
// the folder holds no runtime.
processes::Variables runtime_environment(const QString& server_dir,
                                         const PlatformProfile& profile = PlatformProfile::host());

// Starts the server in its folder and returns at once. Failures (hy::Error) carry the
// messages above or the system's reason.
processes::ChildHandle start_vanilla_server(const QString& server_dir, int ram_gb);
// Writes the memory setting into variables.txt and user_jvm_args.txt first, also when
// no start script is then found.
processes::ChildHandle start_modpack_server(const QString& server_dir, int ram_gb);

} // namespace hy::launch
