#pragma once

#include "core/installers/install_result.h"
#include "core/installers/progress.h"
#include "core/platform/platform_profile.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

namespace hy::http {
class Client;
}

// What the Forge, NeoForge and Quilt installers share: the loader's own installer jar,
// downloaded from its maven repository and checked against the checksum file published
// beside it, then run with the server's runtime in the server folder, its output
// going into the installation's reports line by line.
namespace hy::installers::loader_installer {

// An installer jar and the checksum files its repository publishes beside it. The
// SHA-256 file is tried first, then the SHA-1 one; either address may be empty.
struct Download {
    QString url;
    QString sha256_url;
    QString sha1_url;
};

// How long an installer may run, and how a caller asks it to end early (checked a few
// times a second; empty: never).
struct RunLimits {
    std::chrono::milliseconds timeout = std::chrono::minutes(30);
    std::function<bool()> should_stop;
};

// The digest in a checksum file's text: its first word, when it is hex of the
// algorithm's length (some repositories add the file name after it); empty otherwise.
QString _checksum_of(const QByteArray& body, QCryptographicHash::Algorithm algorithm);

// The file name at the end of an address's path ("…/forge-1.20.1-47.3.0-installer.jar").
QString file_name_of(const QString& url);

// Fetches the first checksum file that answers, then the jar to `path` ("installer",
// base + span * p, "Downloading <name>"), and verifies it (verify_download). Refuses
// with a message naming the jar when no checksum file can be had or none holds a
// digest; a jar that does not match is deleted. Throws hy::Error.
void fetch_checked(http::Client& client, const Download& download, const QString& path, const Reporter& report,
                   double base, double span);

// Runs `java_exe -jar <installer> args…` in `server_dir` (no shell involved), each
// line it prints reported as ("installer", between 0.34 and 0.70, the line). Fails
// (hy::Error) when it cannot start, exits with another code than 0 (the message ends
// with its last output lines), runs past the time limit or is asked to stop (it is then
// ended with its children, and a last report is made so that the caller's own stop
// handling can speak first).
void run(const QString& java_exe, const QString& installer, const QStringList& args, const QString& server_dir,
         const Reporter& report, const RunLimits& limits);

// Deletes what would let the folder start after a failed installation: run.sh,
// run.bat, user_jvm_args.txt, Forge's forge-*-shim.jar and every jar the pack start
// would run (pack_start::find_server_jar), so that a half-installed loader is never
// started.
void remove_start_files(const QString& server_dir);

// Deletes the installer jar and the log it leaves beside itself (<jar>.log).
void remove_installer(const QString& installer);

// The folder made ready to start unattended as its loader set it up: eula.txt, a new
// rcon_password.txt and server.properties (ready_folder::configure), the memory
// setting in user_jvm_args.txt when there is one, and ("done", 1.0, …).
void finish(const QString& server_dir, int ram_gb, bool allow_non_premium, const QString& motd, const Reporter& report,
            const platform::PlatformProfile& profile);

// One loader's installation by its own installer.
struct ServerInstall {
    QString loader;         // "Forge", "NeoForge", "Quilt": for the server list's description
    QString game_version;   // "1.20.1"
    QString loader_version; // "47.3.0"
    Download installer;
    int java_major = 0;        // 0: the one the game version needs by its name
    QStringList args;          // the installer's arguments after -jar <installer>
    QStringList required;      // files (relative to the folder) the installer must leave
    QString start_prefix;      // what the pack start must find to run: a name that starts so
    QString start_description; // that file as a failure names it ("run.sh", "forge-1.16.5-36.2.39.jar")
};

// Runs on the calling (worker) thread: the installer jar fetched and verified
// (fetch_checked, 0.02 + 0.05 p), the server's runtime of the Java major
// (java_runtime::provision_for_vanilla), the installer run in the folder (run()), its
// output checked (`required`, then how the pack start would start the folder), the
// installer and its log deleted, then finish(). Every failure deletes the installer
// and what the folder could have been started with (remove_start_files) and throws
// hy::Error naming the file. Returns mc_version, loader_version, java_exe and start
// (the file the pack start runs).
InstallResult install_server(const QString& server_dir, int ram_gb, bool allow_non_premium, const ServerInstall& install,
                             const ProgressFn& progress_cb, const RunLimits& limits,
                             const platform::PlatformProfile& profile);

} // namespace hy::installers::loader_installer
