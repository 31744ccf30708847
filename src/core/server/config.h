#pragma once

#include "core/base/app_folder.h"
#include "core/base/json_io.h"

#include <QString>

// The application's folders and its catalogue file, all below the user's home folder.
namespace hy::config {

using app_folder::APP_DIR; // <home>/.hearthyard
// Where new servers go, one folder per server named by its id: the folder the
// "servers_folder" setting names (an absolute path), else DEFAULT_SERVERS_DIR. The
// servers made before a change stay where they are (their entries name their folders).
QString SERVERS_DIR();
QString DEFAULT_SERVERS_DIR(); // APP_DIR/servers
// The "servers_folder" setting: empty for the default. Throws hy::Error naming the
// settings file when it cannot be written.
QString servers_folder_setting();
void set_servers_folder_setting(const QString& folder);
QString DELETED_DIR();     // APP_DIR/deleted: folders of deleted servers
QString DB_PATH();         // APP_DIR/servers.json: the catalogue

void ensure_dirs();

// The catalogue's top-level object; {"servers": []} when the file does not exist.
// Throws hy::Error naming the file when it cannot be read, is not UTF-8 JSON or its
// top level is not an object.
json_io::Json load_db();

// Replaces the catalogue file atomically.
void save_db(const json_io::Json& db);

} // namespace hy::config
