#pragma once

#include "core/backup/backup_retention.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// The backups folder of one server as the schedule sees it: archive names that tell
// why an archive was made, the list of archives with their times and sizes, the
// writing of an archive that counts only once it has been read back, and the little
// state the schedule keeps there between runs of the application.
namespace hy::backup_store {

using backup_retention::Kind;

// "world-backup-<stamp>.zip" (manual), "world-backup-<stamp>-scheduled.zip",
// "world-backup-<stamp>-before-<reason>.zip" (a safety copy; reason like "restore").
QString file_name(Kind kind, const QString& stamp, const QString& reason = {});
Kind kind_of(const QString& file_name);

// The ZIP files directly in <server>/backups, with modification time and size, in no
// particular order.
QList<backup_retention::Archive> list_archives(const QString& server_dir);

// The bytes of the unfinished archives ("*.zip.partial") in <server>/backups: a
// backup being written, or one that was ended while it worked.
qint64 unfinished_bytes(const QString& server_dir);

// Packs `world_dir` into `final_path` so that only a good archive ever carries that
// name: the world is packed into a temporary file beside it, the file is read back
// through (archive_check), then renamed into place. A failure removes the temporary
// file and throws; `final_path` stays as it was. `around`, when given, is handed the
// packing step to run inside a sequence of its own (the live backup); the check runs
// after that sequence has ended.
void write_checked(const QString& world_dir, const QString& final_path,
                   const std::function<void(const std::function<void()>&)>& around = {});

// Removes the named archives from the backups folder (for real: they are copies).
// Returns the names that could not be removed.
QStringList remove_archives(const QString& server_dir, const QStringList& names);

// What the schedule remembers for a server, in <server>/backups/schedule-state.json.
struct State {
    std::optional<QDateTime> last_turn; // the schedule's last turn (ran or skipped)
    bool players_seen = false;          // players were online since the last scheduled backup
    std::optional<QDateTime> failed_at; // the last scheduled backup failed ...
    QString failure;                    // ... with this reason (cleared by a success)
};
State read_state(const QString& server_dir);                     // defaults when missing or unreadable
void write_state(const QString& server_dir, const State& state); // throws hy::Error

// The newest archive (time and size) and a scheduled failure newer than it.
struct LastBackup {
    std::optional<QDateTime> time;
    qint64 size = 0;
    QString name;
    std::optional<QDateTime> failed_at;
    QString failure;
};
LastBackup last_backup(const QString& server_dir);

// "Last backup: 2026-12-21 05:00 (12.3 MB)" or "Last backup: none yet", followed on
// a second line by "⚠ Scheduled backup failed at …: reason" when the latest attempt
// failed.
QString last_backup_text(const LastBackup& last);

// Bytes as "812 KB", "12.3 MB", "1.50 GB".
QString fmt_size(qint64 bytes);

} // namespace hy::backup_store
