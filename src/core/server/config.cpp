/*
 * Works out each path anew at every call, so a changed servers folder setting needs no reset here,
 * and loads or saves the catalogue as a whole. Both load_db() and save_db() make the application's
 * own folders first.
 */
#include "core/server/config.h"

#include "core/base/error.h"
#include "core/base/fs_utils.h"
#include "core/base/i18n.h"
#include "core/base/settings.h"

#include <QDir>
#include <QFileInfo>

namespace hy::config {

QString DEFAULT_SERVERS_DIR() { return QDir(APP_DIR()).filePath(QStringLiteral("servers")); }

QString servers_folder_setting()
{
    const QString chosen = settings::text("servers_folder", QString());
    // A relative path counts as unset, since its meaning would change with the working directory.
    return QDir::isAbsolutePath(chosen) ? QDir::cleanPath(chosen) : QString();
}

// Stored unchecked; servers_folder_setting() judges the path when it is read.
void set_servers_folder_setting(const QString& folder) { settings::set_text("servers_folder", folder); }

QString SERVERS_DIR()
{
    const QString chosen = servers_folder_setting();
    return chosen.isEmpty() ? DEFAULT_SERVERS_DIR() : chosen;
}
QString DELETED_DIR() { return QDir(APP_DIR()).filePath(QStringLiteral("deleted")); }
QString DB_PATH() { return QDir(APP_DIR()).filePath(QStringLiteral("servers.json")); }

void ensure_dirs()
{
    // The chosen servers folder is made only with a server in it: a folder on a drive
    // that is not there must not keep the catalogue from being read.
    fs_utils::make_dirs(APP_DIR());
    fs_utils::make_dirs(DEFAULT_SERVERS_DIR());
    fs_utils::make_dirs(DELETED_DIR());
}

json_io::Json load_db()
{
    ensure_dirs();
    const QString path = DB_PATH();
    // With no file yet, the empty catalogue exists only in memory until save_db() writes one.
    if (!QFileInfo::exists(path))
        return json_io::Json{{"servers", json_io::Json::array()}};
    json_io::Json db = json_io::read_json(path);
    if (!db.is_object())
        throw Error(i18n::tr("config", "%1: the file does not hold a JSON object").arg(path));
    // An object without "servers" passes and is returned without it, so callers can't count on the
    // member being there.
    if (db.contains("servers") && !db["servers"].is_array())
        throw Error(i18n::tr("config", "%1: \"servers\" is not a list").arg(path));
    return db;
}

void save_db(const json_io::Json& db)
{
    ensure_dirs();
    json_io::write_json(DB_PATH(), db);
}

} // namespace hy::config
