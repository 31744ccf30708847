#include "core/base/fs_paths.h"

#include "core/base/error.h"
#include "core/base/i18n.h"

#include <QDir>
#include <QFileInfo>

#include <system_error>

namespace fs = std::filesystem;

namespace hy::fs_paths {

std::filesystem::path to_path(const QString& s) { return fs::path(s.toStdU16String()); }

QString from_path(const std::filesystem::path& p) { return QString::fromStdU16String(p.u16string()); }

void make_dirs(const QString& dir)
{
    std::error_code ec;
    fs::create_directories(to_path(dir), ec);
    if (ec || !QFileInfo(dir).isDir()) {
        const QString why =
            ec ? QString::fromLocal8Bit(ec.message().c_str()) : i18n::tr("fs_paths", "a file is in the way");
        throw Error(i18n::tr("fs_paths", "Cannot create the folder %1: %2").arg(QDir::toNativeSeparators(dir), why));
    }
}

} // namespace hy::fs_paths
