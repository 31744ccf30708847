#pragma once

#include <QList>
#include <QString>

#include <functional>

// The world tools of a server folder: sizes, backups, restores and regeneration.
// Everything runs on the calling (UI) thread and blocks until done. Replaced folders
// are never deleted: they move into the server's own deleted/ folder
// (fs_utils::safe_move). Paths in results and messages use native separators.
namespace hy::world_tools {

// Whether the server's Java process runs now: found by the server folder in its
// command line, and running.
bool server_is_running(const QString& server_dir);

// What a world action asks before it moves anything: whether this run has started the
// server (a pack's script may be between two Javas) or a Java works in its folder. A
// process table that cannot be read counts as not running (logged). Never throws.
bool server_started_or_running(const QString& server_id, const QString& server_dir);

// "Overworld: X GB   |   Nether: Y GB", or size_unknown() when a size cannot be read.
QString world_size_line(const QString& server_dir);
QString size_unknown(); // "Overworld: —   |   Nether: —"

// One line of the backup list; `path` is empty for the placeholder.
struct BackupItem {
    QString label;
    QString path;
};

// The ZIP files directly in backups/, newest first by modification time, labelled
// "yyyy-MM-dd HH:mm:ss  —  name" (local time) with their full path; the single
// placeholder item "(No backups yet)" when the folder is missing or holds none. Archives the schedule
// made, which rotation removes, and safety copies say so after the name.
QList<BackupItem> backup_items(const QString& server_dir);

struct BackupResult {
    enum Kind {
        Created,      // `path` is the new archive
        NoWorld,      // there is no world folder yet
        NoBackupsDir, // backups/ could not be created (`message` says why)
        Failed,       // packing failed (`message`); an earlier archive of the name stays
    } kind;
    QString path;
    QString message;
};

// Packs world/ into backups/world-backup-<timestamp>.zip; the archive counts only once
// it has been read back (a failed check removes it: Failed). Never throws.
BackupResult backup_world(const QString& server_dir);

// Replaces world/ by the contents of `archive_path`. The archive is first read to its
// end, every entry's checksum included; then it is extracted into a new folder beside
// world/ (refused when the disk cannot hold it, every byte checked, every entry kept
// inside). Only when that is complete does world/ (when present) move into deleted/
// and the new folder take its place. Any failure leaves world/ as it was, no partial
// folder and no deleted/ copy. `before_move`, when given, runs once the archive has
// proved readable and before anything is written (the safety copy); what it throws
// ends the restore there. Throws hy::Error with the archive's, the file system's or
// the free-space message.
void restore_backup(const QString& server_dir, const QString& archive_path,
                    const std::function<void()>& before_move = {});

// What "regenerate" moves aside: world/region for "overworld", world/DIM-1 for any
// other value; labelled "overworld" or "nether" (the label names the safety copy's
// file, so it is never translated). For messages, in the window's language: `shown`
// within a sentence ("overworld", "nether"), `title` as its first words ("Overworld",
// "Nether").
struct RegenTarget {
    QString path;
    QString label;
    QString title;
    QString shown;
};
RegenTarget regen_target(const QString& server_dir, const QString& dimension);

struct RegenResult {
    enum Kind {
        Moved,   // `path` is where the folder went, inside deleted/
        Missing, // the folder to regenerate does not exist
        Failed,  // `message` says why; the folder stays where it was
    } kind;
    QString path;
    QString message;
};

// Moves the dimension's folder into deleted/; everything else in world/ stays.
// Never throws.
RegenResult regenerate(const QString& server_dir, const QString& dimension);

} // namespace hy::world_tools
