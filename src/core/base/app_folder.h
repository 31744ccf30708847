#pragma once

#include <QString>

// The application's own folder below the user's home: the catalogue, the servers, the
// settings and the log all live in it.
namespace hy::app_folder {

// <home>/.hearthyard. The home folder is read on every call (QDir::homePath follows
// $HOME on Unix and the user profile on Windows), so tests and trial runs move it by
// setting HOME.
QString APP_DIR();

} // namespace hy::app_folder
