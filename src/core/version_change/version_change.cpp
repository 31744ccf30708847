#include "core/version_change/version_change.h"

#include "core/archive/archive.h"
#include "core/backup/world_tools.h"
#include "core/base/error.h"
#include "core/base/fs_utils.h"
#include "core/base/i18n.h"
#include "core/server/server_folder.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace hy::version_change {

namespace fs = std::filesystem;

namespace {

QString native(const QString& p) { return QDir::toNativeSeparators(p); }

bool present(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Whether one of the two paths (clean, absolute) is the other or lies inside it.
bool overlaps(const QString& a, const QString& b)
{
    const auto inside = [](const QString& x, const QString& y) { return x == y || x.startsWith(y + QLatin1Char('/')); };
    return inside(a, b) || inside(b, a);
}

QString unique_folder(const QString& parent, const QString& base)
{
    QString path = QDir(parent).filePath(base);
    for (int n = 2; present(path); ++n)
        path = QDir(parent).filePath(base + QLatin1Char('_') + QString::number(n));
    return path;
}

// Moves `from` to `to` (whose folder is made); across volumes a copy of the whole tree
// that removes the source only once complete, as fs_utils::safe_move does. Never
// over something already at `to` (a rename would replace a file there).
void move_to(const QString& from, const QString& to)
{
    if (present(to))
        throw Error(i18n::tr("version_change", "Cannot move %1 to %2: something is already there.")
                        .arg(native(from), native(to)));
    fs_utils::make_dirs(QFileInfo(to).absolutePath());
    std::error_code ec;
    fs::rename(fs_utils::to_path(from), fs_utils::to_path(to), ec);
    if (ec == std::errc::cross_device_link) {
        ec.clear();
        fs::copy(fs_utils::to_path(from), fs_utils::to_path(to),
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
        std::error_code ignore;
        if (ec)
            fs::remove_all(fs_utils::to_path(to), ignore);
        else
            fs::remove_all(fs_utils::to_path(from), ec);
    }
    if (ec)
        throw Error(i18n::tr("version_change", "Cannot move %1 to %2: %3")
                        .arg(native(from), native(to), QString::fromLocal8Bit(ec.message().c_str())));
}

} // namespace

QStringList replaced_items(const QString& server_dir, bool java_changes)
{
    QStringList names = {
        QStringLiteral("server.jar"),
        QStringLiteral("fabric-server-launch.jar"),
        QStringLiteral("fabric-server-launcher.properties"),
        QStringLiteral("quilt-server-launch.jar"),
        QStringLiteral(".fabric"),
        QStringLiteral(".quilt"),
        QStringLiteral("libraries"),
        QStringLiteral("versions"),
        QStringLiteral("run.sh"),
        QStringLiteral("run.bat"),
        QStringLiteral("user_jvm_args.txt"),
        QStringLiteral("start_server.sh"),
        QStringLiteral("start_server.bat"),
        QStringLiteral("stop_server.sh"),
        QStringLiteral("stop_server.bat"),
    };
    // Forge's and NeoForge's jars (the universal jar before 1.17, the shim from 1.20.3)
    // and the vanilla jar older Forge installers place beside them.
    const QDir dir(server_dir);
    for (const QString& jar : dir.entryList(
             {QStringLiteral("forge-*.jar"), QStringLiteral("neoforge-*.jar"), QStringLiteral("minecraft_server*.jar")},
             QDir::Files | QDir::Hidden, QDir::Name))
        names.append(jar);
    if (java_changes)
        names.append(QStringLiteral("runtime/java"));
    QStringList found;
    for (const QString& name : names)
        if (present(dir.filePath(name)))
            found.append(name);
    return found;
}

Aside move_aside(const backup_job::Server& server, const QStringList& items)
{
    const QString root = QDir::cleanPath(QDir(server.server_dir).absolutePath());
    const QString world = QDir::cleanPath(QDir(server_folder::world_paths(root).overworld).absolutePath());
    const QString kept[] = {world, QDir::cleanPath(server_folder::backups_dir(root)),
                            QDir::cleanPath(server_folder::deleted_dir(root))};

    // Every refusal comes before the backup, so a refused change writes nothing.
    if (world_tools::server_is_running(root))
        throw Error(i18n::tr("version_change", "The server is running. Stop it before changing its version."));
    QStringList relative;
    for (const QString& item : items) {
        const QString confined = archive::_confined_name(item);
        const QString path = QDir::cleanPath(root + QLatin1Char('/') + confined);
        bool refused = confined.isEmpty() || QDir::isAbsolutePath(item) || confined != QDir::cleanPath(item);
        for (const QString& k : kept)
            refused = refused || overlaps(path, k);
        if (refused)
            throw Error(i18n::tr("version_change", "%1 is not part of the installation, so it is not moved aside.")
                            .arg(native(item)));
        if (present(path))
            relative.append(confined);
    }

    Aside aside;
    aside.server_dir = native(root);
    if (QFileInfo::exists(world)) {
        try {
            aside.backup =
                backup_job::take_backup(server, backup_store::Kind::Safety, QStringLiteral("version-change"));
        } catch (const std::exception& e) {
            throw Error(
                i18n::tr("version_change", "The safety backup failed, so nothing was changed: %1").arg(error_text(e)));
        }
    }

    const QString deleted = server_folder::deleted_dir(root);
    const QString folder = unique_folder(deleted, QStringLiteral("version-change_") + fs_utils::timestamp());
    aside.folder = native(folder);
    try {
        fs_utils::make_dirs(folder);
        for (const QString& rel : relative) {
            const QString parent = QFileInfo(rel).path();
            const QString target = parent == QLatin1String(".") ? folder : QDir(folder).filePath(parent);
            const QString from = QDir(root).filePath(rel);
            const QString to = fs_utils::safe_move(from, target);
            aside.moved.append({native(from), to});
        }
    } catch (const std::exception& e) {
        try {
            restore(aside);
        } catch (const std::exception& again) {
            throw Error(error_text(e) + QLatin1Char('\n') + error_text(again));
        }
        throw Error(i18n::tr("version_change", "Nothing was changed: %1").arg(error_text(e)));
    }
    return aside;
}

void restore(const Aside& aside)
{
    const QString folder = QDir::fromNativeSeparators(aside.folder);
    const QString failed = QDir(folder).filePath(QStringLiteral("failed-install"));
    const QString root = QDir::fromNativeSeparators(aside.server_dir);
    QStringList problems;
    for (auto it = aside.moved.crbegin(); it != aside.moved.crend(); ++it) {
        const QString from = QDir::fromNativeSeparators(it->from);
        const QString to = QDir::fromNativeSeparators(it->to);
        try {
            if (present(from)) {
                // What the failed installation wrote there is kept, not deleted.
                const QString parent = QFileInfo(QDir(root).relativeFilePath(from)).path();
                fs_utils::safe_move(from, parent == QLatin1String(".") ? failed : QDir(failed).filePath(parent));
            }
            move_to(to, from);
        } catch (const std::exception& e) {
            problems.append(error_text(e));
        }
    }
    // The folders left empty behind what went back; any that still hold something stay.
    for (const MovedItem& m : aside.moved) {
        QString dir = QFileInfo(QDir::fromNativeSeparators(m.to)).absolutePath();
        while (dir.startsWith(folder) && QDir().rmdir(dir))
            dir = QFileInfo(dir).absolutePath();
    }
    if (!problems.isEmpty())
        throw Error(
            i18n::tr("version_change", "Some files could not be put back; they are still in %1:").arg(aside.folder) +
            QLatin1Char('\n') + problems.join(QLatin1Char('\n')));
}

} // namespace hy::version_change
