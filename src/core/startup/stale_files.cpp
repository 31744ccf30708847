#include "core/startup/stale_files.h"

#include "core/archive/staged_extract.h"
#include "core/base/fs_utils.h"
#include "core/base/log.h"
#include "core/server/config.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <filesystem>
#include <system_error>

namespace hy::stale_files {

namespace {

// The files the application writes atomically in a server folder, by folder.
const char* const SERVER_FILES[] = {"server.properties", "whitelist.json", "eula.txt",
                                    "rcon_password.txt", "variables.txt",  "start_server.sh",
                                    "start_server.bat",  "stop_server.sh", "stop_server.bat"};
const char* const TOOLS_FILES[] = {"playit", "playit.exe"};

struct Sweep {
    QDateTime before;
    QDateTime started;
    int removed = 0;

    bool is_stale(const QFileInfo& info) const { return info.lastModified() < before; }

    void remove(const QFileInfo& info)
    {
        std::error_code ec;
        if (info.isDir() && !info.isSymLink())
            std::filesystem::remove_all(fs_utils::to_path(info.filePath()), ec);
        else
            std::filesystem::remove(fs_utils::to_path(info.filePath()), ec);
        if (!ec)
            ++removed;
    }

    // Temporaries of the named files in `dir`; `any_zip` takes every "*.zip" as one.
    void temporaries(const QString& dir, const QStringList& own, bool any_zip = false)
    {
        const QFileInfoList files = QDir(dir).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo& f : files) {
            const QString name = f.fileName();
            const QString base = name.left(name.size() - 7);
            const bool ours = own.contains(base) || (any_zip && base.endsWith(QLatin1String(".zip")));
            if (name.size() > 7 && ours && is_save_temporary(name, base) && is_stale(f))
                remove(f);
        }
    }

    // The archives of backups that an earlier copy did not finish.
    void unfinished_backups(const QString& dir)
    {
        const QFileInfoList files =
            QDir(dir).entryInfoList({QStringLiteral("*.zip.partial")}, QDir::Files | QDir::Hidden);
        for (const QFileInfo& f : files) {
            if (f.lastModified() < started)
                remove(f);
        }
    }

    void extractions(const QString& dir)
    {
        const QFileInfoList folders =
            QDir(dir).entryInfoList({QLatin1String(staged_extract::PREFIX) + QLatin1Char('*')},
                                    QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QFileInfo& f : folders) {
            if (!f.isSymLink() && is_stale(f))
                remove(f);
        }
    }
};

QStringList names(const auto& list)
{
    QStringList out;
    for (const char* n : list)
        out << QString::fromLatin1(n);
    return out;
}

} // namespace

bool is_save_temporary(const QString& file_name, const QString& own_name)
{
    if (file_name.size() != own_name.size() + 7 || !file_name.startsWith(own_name) ||
        file_name.at(own_name.size()) != QLatin1Char('.'))
        return false;
    bool upper = false, lower = false;
    for (const QChar c : QStringView(file_name).mid(own_name.size() + 1)) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            upper = true;
        else if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            lower = true;
        else
            return false;
    }
    return upper && lower;
}

int remove_stale_leftovers(const QDateTime& started, std::chrono::seconds older_than)
{
    try {
        Sweep sweep{QDateTime::currentDateTimeUtc().addSecs(-older_than.count()), started};
        sweep.temporaries(config::APP_DIR(), {QFileInfo(config::DB_PATH()).fileName()});
        QFileInfoList servers = QDir(config::DEFAULT_SERVERS_DIR()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (config::SERVERS_DIR() != config::DEFAULT_SERVERS_DIR())
            servers += QDir(config::SERVERS_DIR()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QFileInfo& server : servers) {
            if (server.isSymLink())
                continue;
            const QDir dir(server.filePath());
            sweep.temporaries(dir.path(), names(SERVER_FILES));
            sweep.temporaries(dir.filePath(QStringLiteral("backups")), {}, true);
            sweep.unfinished_backups(dir.filePath(QStringLiteral("backups")));
            sweep.temporaries(dir.filePath(QStringLiteral("tools")), names(TOOLS_FILES));
            sweep.extractions(dir.path());
            sweep.extractions(dir.filePath(QStringLiteral("runtime")));
        }
        return sweep.removed;
    } catch (...) {
        log::dropped(log::startup(), "sweeping leftovers");
        return 0;
    }
}

} // namespace hy::stale_files
