#pragma once

#include "core/base/error.h"
#include "core/run/console_capture.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// A backup of a running server that the world survives: the server stops writing its
// world ("save-off"), writes everything it holds ("save-all flush"), the archive is
// made while nothing changes on disk, and saving is turned back on ("save-on"). Saving
// is always turned back on once it was asked to go off, whatever happens in between.
// Blocking; runs on a background thread (or the UI thread for the manual button).
namespace hy::live_backup {

struct Target {
    QString host = QStringLiteral("127.0.0.1");
    int rcon_port = 25575;
    QString password;
    // The server's captured console, when this run started it: the end of the save is
    // also seen there (replies to "save-all" differ between versions). May be null.
    std::shared_ptr<const console_capture::LineRing> console;
    // The log file the server keeps of its console (logs/latest.log), read from where
    // it ended when the save was asked for: the save's end is seen there too, also
    // for a server that an earlier run of the application started. May be empty.
    QString log_file;
    // The server, for the record kept while its saving is off (saving_off), so that a
    // start after this process ended in the middle turns it back on. Empty: no record.
    QString server_id;
    QString server_dir;
    std::optional<std::uint64_t> server_created; // its process's creation time, when known
};

struct Options {
    std::chrono::milliseconds save_timeout{120000}; // the wait for the save's end
    // Set by the application when it is asked to quit: a wait for the save ends at
    // once, an archive step under way is let finish; saving goes back on either way.
    const std::atomic<bool>* quit = nullptr;
};

struct Timings {
    std::chrono::milliseconds saving_off{0}; // from "save-off" sent to "save-on" answered
    std::chrono::milliseconds archive{0};    // the archive step alone
};

// Thrown when the server's console cannot be reached (no password, RCON off or not
// answering): the world cannot be saved first, so a running server is not backed up.
class NoConsole : public Error {
public:
    using Error::Error;
};

// Thrown when the application's quit request ended the backup.
class Cancelled : public std::runtime_error {
public:
    Cancelled() : std::runtime_error("cancelled") {}
};

// The text that tells a save is complete, in a reply or a console line: "Saved the
// game" (1.13 and later) or "Saved the world" (1.7 to 1.12).
bool is_save_done(const QString& text);

// A reply to "save-all" that says the save failed ("Unable to save the game", "Saving
// failed: …"): the backup fails at once rather than waiting for a save that never ends.
bool is_save_failure(const QString& reply);

// Runs the sequence around `archive` (which writes the archive and throws on
// failure). With a server id, a saving_off record is kept from before "save-off" until
// "save-on" has been accepted. Throws hy::Error when the server cannot be reached, the save does not end
// within the bound or the archive step fails, and Cancelled on quit; "save-on" has
// been sent before anything leaves this function.
void run(const Target& target, const std::function<void()>& archive, const Options& options = {},
         Timings* timings = nullptr);

} // namespace hy::live_backup
