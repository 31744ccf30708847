/*
 * Keeps nothing in memory: each read parses the file again, and a write loads the whole object,
 * changes one member and writes it all back. A file that is missing, unreadable or not an object
 * counts as empty.
 */
#include "core/base/settings.h"

#include "core/base/app_folder.h"
#include "core/base/error.h"
#include "core/base/json_io.h"
#include "core/base/log.h"

#include <QDir>
#include <QFile>

namespace hy::settings {

namespace {

// The stored object; an empty one when there is none to be read.
json_io::Json read_all()
{
    const QString path = settings_path();
    if (!QFile::exists(path))
        return json_io::Json::object();
    try {
        json_io::Json stored = json_io::read_json(path);
        if (stored.is_object())
            return stored;
    } catch (const Error&) {
        // Malformed JSON arrives here as Error too, because read_json() converts it. The log call
        // needs the exception still in flight.
        log::dropped(log::base(), "reading settings.json");
    }
    return json_io::Json::object();
}

} // namespace

QString settings_path() { return QDir(app_folder::APP_DIR()).filePath(QStringLiteral("settings.json")); }

QString text(const char* key, const QString& fallback) { return json_io::text(read_all(), key, fallback); }

void set_text(const char* key, const QString& value)
{
    json_io::Json stored = read_all();
    stored[key] = json_io::utf8(value);
    json_io::write_json(settings_path(), stored);
}

} // namespace hy::settings
