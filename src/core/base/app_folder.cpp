#include "core/base/app_folder.h"

#include <QDir>

namespace hy::app_folder {

QString APP_DIR() { return QDir(QDir::homePath()).filePath(QStringLiteral(".hearthyard")); }

} // namespace hy::app_folder
