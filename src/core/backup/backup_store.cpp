#include "core/backup/backup_store.h"

#include "core/archive/archive.h"
#include "core/archive/archive_check.h"
#include "core/base/error.h"
#include "core/base/fs_utils.h"
#include "core/base/i18n.h"
#include "core/base/json_io.h"
#include "core/base/log.h"
#include "core/server/server_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace hy::backup_store {

namespace {

const QString PREFIX = QStringLiteral("world-backup-");
const QString SCHEDULED = QStringLiteral("-scheduled.zip");
const QString BEFORE = QStringLiteral("-before-");
constexpr const char* STATE_FILE = "schedule-state.json";

QString state_path(const QString& server_dir)
{
    return QDir(server_folder::backups_dir(server_dir)).filePath(QLatin1String(STATE_FILE));
}

std::optional<QDateTime> read_time(const json_io::Json& o, const char* key)
{
    const QDateTime t = QDateTime::fromString(json_io::text(o, key), Qt::ISODate);
    if (!t.isValid())
        return std::nullopt;
    return t;
}

std::string iso(const QDateTime& t) { return json_io::utf8(t.toString(Qt::ISODate)); }

} // namespace

QString file_name(Kind kind, const QString& stamp, const QString& reason)
{
    switch (kind) {
    case Kind::Scheduled: return PREFIX + stamp + SCHEDULED;
    case Kind::Safety: return PREFIX + stamp + BEFORE + reason + QStringLiteral(".zip");
    case Kind::Manual: break;
    }
    return PREFIX + stamp + QStringLiteral(".zip");
}

Kind kind_of(const QString& name)
{
    if (name.endsWith(SCHEDULED))
        return Kind::Scheduled;
    if (name.startsWith(PREFIX) && name.contains(BEFORE))
        return Kind::Safety;
    return Kind::Manual;
}

QList<backup_retention::Archive> list_archives(const QString& server_dir)
{
    QList<backup_retention::Archive> out;
    const QDir dir(server_folder::backups_dir(server_dir));
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (f.fileName().endsWith(QLatin1String(".zip")))
            out.append({f.fileName(), f.lastModified(), f.size(), kind_of(f.fileName())});
    }
    return out;
}

qint64 unfinished_bytes(const QString& server_dir)
{
    qint64 total = 0;
    const QDir dir(server_folder::backups_dir(server_dir));
    for (const QFileInfo& f : dir.entryInfoList({QStringLiteral("*.zip.partial")}, QDir::Files | QDir::Hidden))
        total += f.size();
    return total;
}

void write_checked(const QString& world_dir, const QString& final_path,
                   const std::function<void(const std::function<void()>&)>& around)
{
    const QString partial = final_path + QStringLiteral(".partial");
    const auto pack = [&] { archive::pack_zip(world_dir, partial); };
    try {
        if (around)
            around(pack);
        else
            pack();
        archive_check::check_archive(partial);
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    // rename() does not replace: a backup of the same second goes first.
    QFile::remove(final_path);
    if (!QFile::rename(partial, final_path)) {
        QFile::remove(partial);
        throw Error(i18n::tr("backup_store", "Cannot name the backup %1").arg(QDir::toNativeSeparators(final_path)));
    }
}

QStringList remove_archives(const QString& server_dir, const QStringList& names)
{
    QStringList left;
    const QDir dir(server_folder::backups_dir(server_dir));
    for (const QString& n : names) {
        if (!QFile::remove(dir.filePath(n)) && QFileInfo::exists(dir.filePath(n)))
            left.append(n);
    }
    return left;
}

State read_state(const QString& server_dir)
{
    State s;
    const QString path = state_path(server_dir);
    if (!QFileInfo::exists(path))
        return s; // no turn yet: the schedule starts afresh
    try {
        const json_io::Json doc = json_io::read_json(path);
        s.last_turn = read_time(doc, "last_turn");
        s.players_seen = json_io::boolean(doc, "players_seen", false);
        s.failed_at = read_time(doc, "failed_at");
        s.failure = json_io::text(doc, "failure");
    } catch (...) {
        log::dropped(log::backup(), "reading schedule-state.json");
        // Unreadable: the schedule starts afresh.
    }
    return s;
}

void write_state(const QString& server_dir, const State& s)
{
    json_io::Json doc = json_io::Json::object();
    if (s.last_turn)
        doc["last_turn"] = iso(*s.last_turn);
    doc["players_seen"] = s.players_seen;
    if (s.failed_at) {
        doc["failed_at"] = iso(*s.failed_at);
        doc["failure"] = json_io::utf8(s.failure);
    }
    fs_utils::make_dirs(server_folder::backups_dir(server_dir));
    json_io::write_json(state_path(server_dir), doc);
}

LastBackup last_backup(const QString& server_dir)
{
    LastBackup last;
    for (const auto& a : list_archives(server_dir)) {
        if (!last.time || a.time > *last.time) {
            last.time = a.time;
            last.size = a.size;
            last.name = a.name;
        }
    }
    const State s = read_state(server_dir);
    if (s.failed_at && (!last.time || *s.failed_at >= *last.time)) {
        last.failed_at = s.failed_at;
        last.failure = s.failure;
    }
    return last;
}

QString fmt_size(qint64 bytes)
{
    if (bytes >= (qint64(1) << 30))
        return fs_utils::fmt_gb(bytes);
    if (bytes >= (qint64(1) << 20))
        return QString::number(double(bytes) / double(1 << 20), 'f', 1) + QStringLiteral(" MB");
    return QString::number((bytes + 1023) / 1024) + QStringLiteral(" KB");
}

QString last_backup_text(const LastBackup& last)
{
    const QString fmt = QStringLiteral("yyyy-MM-dd HH:mm");
    QString text =
        last.time ? i18n::tr("backup_store", "Last backup: %1 (%2)").arg(last.time->toString(fmt), fmt_size(last.size))
                  : i18n::tr("backup_store", "Last backup: none yet");
    if (last.failed_at)
        text += QLatin1Char('\n') + i18n::tr("backup_store", "⚠ Scheduled backup failed at %1: %2")
                                        .arg(last.failed_at->toString(fmt), last.failure);
    return text;
}

} // namespace hy::backup_store
