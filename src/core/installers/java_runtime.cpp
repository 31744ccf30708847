#include "core/installers/java_runtime.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace hy::installers::java_runtime {

std::optional<QString> find_java_exe(const QString& server_dir, const platform::PlatformProfile& profile)
{
    const QString java_dir = QDir(server_dir).filePath(QStringLiteral("runtime/java"));
    if (!QFileInfo(java_dir).isDir())
        return std::nullopt;
    const QString exe = QString::fromStdString(profile.java_exe);
    QDirIterator it(java_dir, {exe}, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo found(it.next());
        if (found.dir().dirName() == QLatin1String("bin"))
            return QDir::toNativeSeparators(found.filePath());
    }
    return std::nullopt;
}

} // namespace hy::installers::java_runtime
