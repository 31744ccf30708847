#pragma once

#include "core/backup/backup_schedule.h"
#include "core/backup/backup_store.h"
#include "core/backup/live_backup.h"

#include <QString>

#include <memory>
#include <optional>

// Taking one backup of a server (stopped or running) and one turn of its schedule.
// Blocking; touches only the server folder and the running server, never the
// catalogue, so it can run on a background thread.
namespace hy::backup_job {

// How to reach a running server: the values come from the catalogue entry (UI thread).
struct Server {
    QString server_id;
    QString server_dir;
    int port = 25565;
    int rcon_port = 25575;
    std::optional<QString> rcon_password; // none: a running server cannot be backed up
};

// The values of a catalogue entry (read on the UI thread) and its folder's password.
Server server_of(const json_io::Json& entry);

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
// path. A running server is backed up live (save-off … save-on); without RCON it is
// refused (live_backup::NoConsole). Throws NoWorld, live_backup::Cancelled or hy::Error.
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
// and when due takes the backup and applies the retention. Never throws.
TurnResult run_turn(const Server& server, const backup_schedule::Schedule& schedule, const QDateTime& now,
                    const live_backup::Options& options = {}, qint64 hour_seconds = 3600);

} // namespace hy::backup_job
