#include "core/backup/world_tools.h"

#include "core/archive/archive.h"
#include "core/archive/staged_extract.h"
#include "core/backup/backup_store.h"
#include "core/base/error.h"
#include "core/base/fs_utils.h"
#include "core/base/i18n.h"
#include "core/base/log.h"
#include "core/run/launch.h"
#include "core/run/runtime.h"
#include "core/server/server_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace hy::world_tools {

namespace {

QString native(const QString& p) { return QDir::toNativeSeparators(p); }

} // namespace

QString size_unknown() { return i18n::tr("world_tools", "Overworld: —   |   Nether: —"); }

bool server_is_running(const QString& server_dir)
{
    const auto proc = launch::find_server_proc(server_dir);
    return proc && proc->is_running();
}

bool server_started_or_running(const QString& server_id, const QString& server_dir)
{
    if (runtime::REGISTRY.is_running(server_id))
        return true;
    try {
        return server_is_running(server_dir);
    } catch (...) {
        log::dropped(log::backup(), "process discovery before a world action");
        return false;
    }
}

QString world_size_line(const QString& server_dir)
{
    try {
        const server_folder::WorldPaths w = server_folder::world_paths(server_dir);
        return i18n::tr("world_tools", "Overworld: %1   |   Nether: %2")
            .arg(fs_utils::fmt_gb(fs_utils::dir_size_bytes(w.overworld)),
                 fs_utils::fmt_gb(fs_utils::dir_size_bytes(w.nether)));
    } catch (...) {
        return size_unknown();
    }
}

QList<BackupItem> backup_items(const QString& server_dir)
{
    QList<backup_retention::Archive> archives = backup_store::list_archives(server_dir);
    if (archives.isEmpty())
        return {{i18n::tr("world_tools", "(No backups yet)"), {}}};
    // Newest first; archives of the same second by name, the later name first.
    std::sort(archives.begin(), archives.end(),
              [](const auto& a, const auto& b) { return a.time != b.time ? a.time > b.time : a.name > b.name; });
    const QDir dir(server_folder::backups_dir(server_dir));
    QList<BackupItem> items;
    for (const auto& a : archives) {
        QString note;
        switch (a.kind) {
        case backup_store::Kind::Scheduled:
            note = i18n::tr("world_tools", "(scheduled: rotated out automatically)");
            break;
        case backup_store::Kind::Safety: note = i18n::tr("world_tools", "(safety copy: kept)"); break;
        case backup_store::Kind::Manual: break;
        }
        if (!note.isEmpty())
            note.prepend(QStringLiteral("   "));
        items.append(
            {a.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral("  \u2014  ") + a.name + note,
             native(dir.absoluteFilePath(a.name))});
    }
    return items;
}

BackupResult backup_world(const QString& server_dir)
{
    const QString world = server_folder::world_paths(server_dir).overworld;
    if (!QFileInfo::exists(world))
        return {BackupResult::NoWorld, {}, {}};
    const QString backups = server_folder::backups_dir(server_dir);
    try {
        fs_utils::make_dirs(backups);
    } catch (const std::exception& e) {
        return {BackupResult::NoBackupsDir, {}, error_text(e)};
    }
    const QString archive_path =
        QDir(backups).filePath(backup_store::file_name(backup_store::Kind::Manual, fs_utils::timestamp()));
    try {
        backup_store::write_checked(world, archive_path);
    } catch (const std::exception& e) {
        return {BackupResult::Failed, {}, error_text(e)};
    }
    return {BackupResult::Created, native(archive_path), {}};
}

void restore_backup(const QString& server_dir, const QString& archive_path, const std::function<void()>& before_move)
{
    // Unpacked beside world/ (space checked first, every entry's data read through with
    // its checksum); a failure removes it, and world/ is touched only after all of it.
    const QString staging = staged_extract::extract_aside(archive_path, server_dir);
    const QString world = server_folder::world_paths(server_dir).overworld;
    try {
        // The archive has proved whole: the safety copy of the current world, if any.
        if (before_move)
            before_move();
        std::optional<QString> moved_aside;
        if (QFileInfo::exists(world) || QFileInfo(world).isSymLink())
            moved_aside = fs_utils::safe_move(world, server_folder::deleted_dir(server_dir));
        std::error_code ec;
        std::filesystem::rename(fs_utils::to_path(staging), fs_utils::to_path(world), ec);
        if (ec) {
            // The current world goes back where it was.
            if (moved_aside) {
                std::error_code ignore;
                std::filesystem::rename(fs_utils::to_path(QDir::fromNativeSeparators(*moved_aside)),
                                        fs_utils::to_path(world), ignore);
            }
            throw Error(i18n::tr("world_tools", "Cannot move %1 to %2: %3")
                            .arg(native(staging), native(world), QString::fromLocal8Bit(ec.message().c_str())));
        }
    } catch (...) {
        staged_extract::discard(staging);
        throw;
    }
}

RegenTarget regen_target(const QString& server_dir, const QString& dimension)
{
    const QString world = server_folder::world_paths(server_dir).overworld;
    if (dimension == QLatin1String("overworld"))
        return {QDir(world).filePath(QStringLiteral("region")), QStringLiteral("overworld"),
                i18n::tr("world_tools", "Overworld"), i18n::tr("world_tools", "overworld")};
    return {server_folder::world_paths(server_dir).nether, QStringLiteral("nether"), i18n::tr("world_tools", "Nether"),
            i18n::tr("world_tools", "nether")};
}

RegenResult regenerate(const QString& server_dir, const QString& dimension)
{
    const RegenTarget target = regen_target(server_dir, dimension);
    if (!QFileInfo::exists(target.path))
        return {RegenResult::Missing, {}, {}};
    try {
        return {RegenResult::Moved, fs_utils::safe_move(target.path, server_folder::deleted_dir(server_dir)), {}};
    } catch (const std::exception& e) {
        return {RegenResult::Failed, {}, error_text(e)};
    }
}

} // namespace hy::world_tools
