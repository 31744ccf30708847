#include "core/base/fs_utils.h"

#include "core/base/error.h"
#include "core/base/i18n.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <system_error>

namespace fs = std::filesystem;

namespace hy::fs_utils {

QString timestamp() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")); }

static bool exists_at_all(const fs::path& p)
{
    std::error_code ec;
    const auto type = fs::symlink_status(p, ec).type();
    return type != fs::file_type::not_found && type != fs::file_type::none;
}

QString safe_move(const QString& src, const QString& target_dir)
{
    make_dirs(target_dir);
    const QString clean_src = QDir::cleanPath(src);
    const QString base = QFileInfo(clean_src).fileName() + QLatin1Char('_') + timestamp();
    const fs::path source = to_path(clean_src);
    const fs::path dir = to_path(target_dir);

    fs::path dest = dir / to_path(base);
    for (int n = 2; exists_at_all(dest); ++n)
        dest = dir / to_path(base + QLatin1Char('_') + QString::number(n));

    std::error_code ec;
    fs::rename(source, dest, ec);
    if (ec == std::errc::cross_device_link) {
        // Another volume: copy the whole tree, then remove the source. A failed copy
        // is taken back so that the source stays the only copy.
        ec.clear();
        fs::copy(source, dest, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
        if (ec) {
            std::error_code ignore;
            fs::remove_all(dest, ignore);
        } else {
            fs::remove_all(source, ec);
        }
    }
    if (ec) {
        throw Error(i18n::tr("fs_utils", "Cannot move %1 to %2: %3")
                        .arg(QDir::toNativeSeparators(clean_src), QDir::toNativeSeparators(from_path(dest)),
                             QString::fromLocal8Bit(ec.message().c_str())));
    }
    return QDir::toNativeSeparators(from_path(dest));
}

qint64 dir_size_bytes(const QString& dir)
{
    qint64 total = 0;
    std::error_code ec;
    fs::recursive_directory_iterator it(to_path(dir), fs::directory_options::skip_permission_denied, ec);
    if (ec)
        return 0;
    for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
        if (ec)
            break; // the folder changed or cannot be read further: what was counted stays
        std::error_code entry_ec;
        if (!fs::is_regular_file(it->symlink_status(entry_ec)) || entry_ec)
            continue;
        const auto size = it->file_size(entry_ec);
        if (!entry_ec)
            total += qint64(size);
    }
    return total;
}

QString fmt_gb(qint64 bytes) { return QString::number(double(bytes) / 1073741824.0, 'f', 2) + QStringLiteral(" GB"); }

} // namespace hy::fs_utils
