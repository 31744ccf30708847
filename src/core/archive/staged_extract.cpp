/*
 * Unpacks an archive into a fresh folder and moves the result into place in a second step.
 * extract_aside() returns the path of that folder, and the caller then hands it to move_contents()
 * or discard(). When either step fails, the folder is discarded before the exception goes on. The
 * move is a series of renames, so a failure midway leaves what was already moved in the
 * destination.
 */
#include "core/archive/staged_extract.h"

#include "core/archive/archive.h"
#include "core/base/error.h"
#include "core/base/fs_utils.h"
#include "core/base/i18n.h"

#include <QDir>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace hy::staged_extract {

namespace {

QString native(const QString& p) { return QDir::toNativeSeparators(p); }

QString make_unique_folder(const QString& parent_dir)
{
    fs_utils::make_dirs(parent_dir);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The mask keeps 48 bits, which gives at most 10 digits in base 36.
        const QString name =
            QLatin1String(PREFIX) + QString::number(QRandomGenerator::global()->generate64() & 0xffffffffffffULL, 36);
        const QString path = QDir(parent_dir).filePath(name);
        std::error_code ec;
        // For a folder that already exists this returns false with no error, and the loop draws
        // another name. Only a folder made by this very call is returned, so two extractions never
        // share one. A real error ends the loop at once.
        if (fs::create_directory(fs_utils::to_path(path), ec))
            return path;
        if (ec)
            throw Error(i18n::tr("staged_extract", "Cannot create the folder %1: %2")
                            .arg(native(path), QString::fromLocal8Bit(ec.message().c_str())));
    }
    throw Error(i18n::tr("staged_extract", "Cannot create a new folder in %1").arg(native(parent_dir)));
}

[[noreturn]] void fail_move(const fs::path& from, const fs::path& to, const QString& why)
{
    throw Error(i18n::tr("staged_extract", "Cannot move %1 to %2: %3")
                    .arg(native(fs_utils::from_path(from)), native(fs_utils::from_path(to)), why));
}

// Recurses only where both sides are real folders; a subfolder missing from `to` moves whole in
// one rename. With a/x and a/y staged and a/x and a/z present, a/x is replaced, a/y is added and
// a/z stays.
void merge(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path src = it->path();
        const fs::path dst = to / src.filename();
        // symlink_status() does not follow links, so a link to a folder counts as a link and is
        // never descended into.
        const auto src_type = fs::symlink_status(src, ec).type();
        const auto dst_type = fs::symlink_status(dst, ec).type();
        // A name not yet present in `to` is the usual case; its not-found code is dropped because
        // the type already tells it.
        ec.clear();
        if (src_type == fs::file_type::directory && dst_type == fs::file_type::directory) {
            merge(src, dst);
            continue;
        }
        if (dst_type == fs::file_type::symlink && src_type == fs::file_type::directory)
            fail_move(src, dst, i18n::tr("staged_extract", "a link is in the way"));
        if (dst_type == fs::file_type::directory)
            fail_move(src, dst, i18n::tr("staged_extract", "a folder is in the way"));
        fs::rename(src, dst, ec); // replaces a file or a link of that name
        if (ec)
            fail_move(src, dst, QString::fromLocal8Bit(ec.message().c_str()));
    }
    if (ec)
        throw Error(i18n::tr("staged_extract", "Cannot read the folder %1: %2")
                        .arg(native(fs_utils::from_path(from)), QString::fromLocal8Bit(ec.message().c_str())));
}

} // namespace

QString extract_aside(const QString& archive_path, const QString& parent_dir, const QString& top_folder)
{
    const QString staging = make_unique_folder(parent_dir);
    try {
        archive::extract(archive_path, staging, top_folder);
    } catch (...) {
        discard(staging);
        throw;
    }
    return staging;
}

void move_contents(const QString& staging, const QString& dest)
{
    try {
        fs_utils::make_dirs(dest);
        merge(fs_utils::to_path(staging), fs_utils::to_path(dest));
    } catch (...) {
        discard(staging);
        throw;
    }
    // Folders that were merged stay behind in `staging`, emptied of their contents, so it needs a
    // recursive removal even after success.
    discard(staging);
}

void discard(const QString& staging) noexcept
{
    std::error_code ec;
    fs::remove_all(fs_utils::to_path(staging), ec);
}

} // namespace hy::staged_extract
