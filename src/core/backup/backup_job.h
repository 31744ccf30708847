#pragma once

#include "core/backup/backup_schedule.h"
#include "core/backup/backup_store.h"
#include "core/backup/live_backup.h"
#include "core/run/server_poll.h"

#include <QString>

#include <memory>
#include <optional>

// Taking one backup of a server (stopped or running) and one turn of its schedule.
// Blocking; touches only the server folder and the running server, never the
// catalogue, so it can run on a background thread.
namespace hy::backup_job {

// How to reach a running server: the values come from the catalogue entry (UI thread);
// the password is read from the folder by the worker that needs it (with_password).
struct Server {
    QString server_id;
    QString server_dir;
    int port = 25565;
    int rcon_port = 25575;
    std::optional<QString> rcon_password; // none: a running server cannot be backed up
};

// The values of a catalogue entry (read on the UI thread), without the password.
Server server_of(const json_io::Json& entry);

// `server` with the password of its folder's rcon_password.txt, unless it has one
// already. Reads a file: for the worker.
Server with_password(Server server);

// Held while a backup of a server folder is under way, so that two backups of one
// server never overlap (two save-off/save-on sequences would cut into each other).
class Busy {
public:
    // Empty when a backup of that folder is under way already.
    static std::unique_ptr<Busy> try_take(const QString& server_dir);
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    explicit Busy(QString dir) : m_dir(std::move(dir)) {}
    QString m_dir;
};

// Thrown by take_backup when the world folder does not exist yet.
class NoWorld : public std::runtime_error {
public:
    NoWorld() : std::runtime_error("no world") {}
};

// Writes a checked archive of the world into the backups folder and returns its full
// path. A running server is backed up live (save-off … save-on, the password read
// from its folder when `server` has none); without RCON it is refused
// (live_backup::NoConsole). Throws NoWorld, live_backup::Cancelled or hy::Error.
QString take_backup(const Server& server, backup_store::Kind kind, const QString& reason = {},
                    const live_backup::Options& options = {}, live_backup::Timings* timings = nullptr);

// Whether anything in `dir` (files or folders, at any depth) changed after `t`.
bool changed_since(const QString& dir, const QDateTime& t);

struct TurnResult {
    enum Kind {
        Waiting,   // not due
        Skipped,   // due, but nobody played / nothing changed
        Created,   // `archive` is the new backup; `removed` were rotated out
        Failed,    // `message` says why
        Cancelled, // the application is quitting
    } kind = Waiting;
    QString server_id;
    QString archive;
    QStringList removed;
    QString message;
    backup_store::LastBackup last; // for the page's and the card's line
};

// One look at a server's schedule at `now`: notes whether players are online, decides,
// and when due takes the backup and applies the retention. Whether the server runs is
// read from `scan` when given (the round's one walk over the processes; a backup taken
// looks again), else from a walk of its own. Never throws.
TurnResult run_turn(const Server& server, const backup_schedule::Schedule& schedule, const QDateTime& now,
                    const live_backup::Options& options = {}, qint64 hour_seconds = 3600,
                    const std::shared_ptr<server_poll::SharedScan>& scan = nullptr);

// The page's Backup button: a manual backup of a stopped server, or of a running one
// through its console, on a worker of the page's. Blocking; never throws.
struct ManualResult {
    enum Kind {
        Created,   // `path` is the new archive
        NoWorld,   // there is no world folder yet
        NoConsole, // running, and its console cannot be reached (`message` says why)
        Failed,    // `message` says why; nothing was left under the archive's name
        Cancelled, // the application is quitting
    } kind = Failed;
    QString path;
    QString message;
};
ManualResult take_manual(const Server& server) noexcept;

// Ends the manual backups under way at the application's exit, as Runner::shutdown
// ends the scheduled ones: a wait for the save ends at once, an archive step is let
// finish, and this returns once each has turned saving back on. Manual backups begun
// later are cancelled at once.
void end_manual_backups();

} // namespace hy::backup_job
