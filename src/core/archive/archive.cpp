#include "core/archive/archive.h"

#include "core/archive/archive_parallel.h"
#include "core/base/disk_space.h"
#include "core/base/error.h"
#include "core/base/fs_paths.h"
#include "core/base/i18n.h"
#include "core/platform/locale.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace hy::archive {

namespace {

using detail::fail_read;
using detail::library_message;
using detail::native;
using detail::next_header;
using detail::open_reader;
using detail::Plan;
using detail::PlannedEntry;
using detail::read_entry_data;
using detail::Reader;
using detail::stored_name;
using detail::Writer;

// What the headers say, read before anything is written: what the regular entries
// take on disk by their declared sizes and, for a ZIP, every entry (for the extraction
// on several threads).
Plan read_plan(const QString& archive_path, const QString& root);

// Special bits never survive; the owner can always read and replace what was
// written, and enter the folders.
unsigned written_perm(struct archive_entry* entry)
{
    return (archive_entry_perm(entry) & 0777) | (archive_entry_filetype(entry) == AE_IFDIR ? 0700 : 0600);
}

bool is_drive(const QString& part)
{
    return part.size() >= 2 && part.at(1) == QLatin1Char(':') && part.at(0).isLetter() && part.at(0).unicode() < 128;
}

// Whether `target` (a link's text, relative to the folder `link_dir` below the
// target folder) stays inside the target folder when read as plain text.
bool link_text_stays_inside(const QString& link_dir, const QString& target)
{
    if (target.isEmpty() || target.startsWith(QLatin1Char('/')) || target.startsWith(QLatin1Char('\\')) ||
        is_drive(target))
        return false;
    QStringList parts = link_dir.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (parts.isEmpty())
                return false;
            parts.removeLast();
        } else {
            parts.append(part);
        }
    }
    return true;
}

bool is_within(const fs::path& inner, const fs::path& root)
{
    auto r = root.begin();
    auto i = inner.begin();
    for (; r != root.end(); ++r, ++i) {
        if (i == inner.end() || *i != *r)
            return false;
    }
    return true;
}

// Where an absolute path leads on disk, every link followed (dangling ones too); from
// the first part that does not exist on, the rest is taken as written. Empty when
// links loop.
fs::path resolve_links(const fs::path& path, int& hops)
{
    fs::path result = path.root_path();
    for (const auto& part : path.relative_path()) {
        if (part == ".")
            continue;
        if (part == "..") {
            result = result.parent_path();
            continue;
        }
        const fs::path next = result / part;
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(next, ec))) {
            result = next;
            continue;
        }
        if (++hops > 40)
            return {};
        const fs::path target = fs::read_symlink(next, ec);
        if (ec)
            return {};
        result = resolve_links(target.is_absolute() ? target : result / target, hops);
        if (result.empty())
            return {};
    }
    return result;
}

// Removes the links made by an extraction that lead outside `root` on disk. A link
// that reads as inside can still lead out through another link (a link to "."
// followed by ".." parts), which only following the links shows. Removing one link
// changes where others lead, so this runs until nothing more goes.
void drop_escaping_links(const fs::path& root, const std::vector<fs::path>& made)
{
    std::vector<fs::path> links;
    for (const auto& p : made) {
        std::error_code ec;
        if (fs::is_symlink(fs::symlink_status(p, ec)))
            links.push_back(p);
    }
    for (bool removed = true; removed;) {
        removed = false;
        for (const auto& p : links) {
            std::error_code ec;
            if (!fs::is_symlink(fs::symlink_status(p, ec)))
                continue;
            int hops = 0;
            const fs::path resolved = resolve_links(p, hops);
            if (resolved.empty() || !is_within(resolved, root)) {
                fs::remove(p, ec);
                removed = true;
            }
        }
    }
}

// Whether `stored` is already such a name (but for a folder's final "/"): no
// backslash, no drive letter, no empty, "." or ".." part. Most names are, and need no
// splitting.
bool is_plain_name(const QString& stored, qsizetype length)
{
    if (length == 0 || stored.contains(QLatin1Char('\\')) || is_drive(stored.left(2)))
        return false;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= length; ++i) {
        if (i < length && stored.at(i) != QLatin1Char('/'))
            continue;
        const qsizetype part = i - start;
        if (part == 0 || (part <= 2 && stored.at(start) == QLatin1Char('.') &&
                          (part == 1 || stored.at(start + 1) == QLatin1Char('.'))))
            return false;
        start = i + 1;
    }
    return true;
}

} // namespace

QString _confined_name(const QString& stored)
{
    const qsizetype length = stored.size() - (stored.endsWith(QLatin1Char('/')) ? 1 : 0);
    if (is_plain_name(stored, length))
        return stored.left(length);
    QString unified = stored;
    unified.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList kept;
    bool first = true;
    for (QString part : unified.split(QLatin1Char('/'))) {
        if (first && is_drive(part))
            part = part.mid(2);
        first = false;
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            continue;
        kept.append(part);
    }
    return kept.join(QLatin1Char('/'));
}

namespace {

// The name relative to `top` (empty: the name as it is); empty for `top` itself.
QString below_top_folder(const QString& name, const QString& top)
{
    if (top.isEmpty())
        return name;
    if (name == top)
        return {};
    if (name.startsWith(top) && name.at(top.size()) == QLatin1Char('/'))
        return name.mid(top.size() + 1);
    return name;
}

// Keeps an extraction from writing or linking through a link on disk. Every folder on
// the way to an entry is looked at once and remembered as safe until the archive makes
// a link (which could take an empty folder's place); a link standing where an entry
// goes is removed first, so that it is replaced rather than followed. Cheaper than the
// library's own check, which looks at every part of the absolute path for every entry.
class LinkGuard {
public:
    explicit LinkGuard(QString root) : m_root(std::move(root)) {}

    // Fails when a folder on the way to `relative` (which has no "." or ".." parts) is a link.
    void check_way(const QString& relative, const QString& stored, const QString& archive_path)
    {
        for (qsizetype slash = relative.indexOf(QLatin1Char('/')); slash > 0;
             slash = relative.indexOf(QLatin1Char('/'), slash + 1)) {
            const QString prefix = relative.left(slash);
            if (m_safe.contains(prefix))
                continue;
            std::error_code ec;
            const auto type = fs::symlink_status(fs_paths::to_path(m_root + QLatin1Char('/') + prefix), ec).type();
            if (type == fs::file_type::symlink) {
                throw Error(i18n::tr("archive", "Cannot extract %1 from %2: it would go through the link %3")
                                .arg(stored, native(archive_path), prefix));
            }
            if (type == fs::file_type::directory || type == fs::file_type::not_found)
                m_safe.insert(prefix); // a missing folder is made as a real one
        }
    }

    void clear_link_at(const QString& relative)
    {
        const fs::path p = fs_paths::to_path(m_root + QLatin1Char('/') + relative);
        std::error_code ec;
        if (fs::is_symlink(fs::symlink_status(p, ec)))
            fs::remove(p, ec);
    }

    void link_made() { m_safe.clear(); }

private:
    QString m_root;
    QSet<QString> m_safe;
};

} // namespace

void extract(const QString& archive_path, const QString& dest_dir, const QString& top_folder)
{
    const platform::ScopedUtf8Ctype utf8_names;
    fs_paths::make_dirs(dest_dir);
    // Resolved once, so that the only links on the way to an entry are ones below the
    // folder, which the guard refuses to pass through.
    const QString root = QFileInfo(dest_dir).canonicalFilePath();
    const fs::path root_path = fs_paths::to_path(root);

    // Refused before anything is written when the entries would not fit (an archive of
    // a few megabytes can declare gigabytes of zeros); entries are then held to their
    // declared sizes below.
    const Plan plan = read_plan(archive_path, root);
    const qint64 needed = plan.declared;
    disk_space::require(root, needed);
    // Names moved up out of a top folder are the one-thread path's business for now.
    if (top_folder.isEmpty() && detail::extract_in_parallel(archive_path, root, plan))
        return;
    qint64 unsized_budget =
        std::max<qint64>(0, disk_space::available_bytes(root).value_or(std::numeric_limits<qint64>::max() / 2) -
                                disk_space::MARGIN - needed);

    Reader in = open_reader(archive_path);
    Writer out(archive_write_disk_new());
    // Links on the way are refused by the LinkGuard; names never hold ".." parts.
    archive_write_disk_set_options(out.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_NODOTDOT);
    LinkGuard guard(root);

    const auto fail_reason = [&](const QString& name, const QString& reason) {
        throw Error(i18n::tr("archive", "Cannot extract %1 from %2: %3").arg(name, native(archive_path), reason));
    };
    const auto fail_entry = [&](const QString& name, struct archive* a) { fail_reason(name, library_message(a)); };
    const auto absolute = [&](const QString& relative) { return (root + QLatin1Char('/') + relative).toUtf8(); };

    std::vector<fs::path> links_made;
    // Links that lead out are removed also when the extraction fails half-way.
    try {
        struct archive_entry* entry = nullptr;
        while (next_header(in.get(), entry, archive_path)) {
            const QString stored = stored_name(archive_entry_pathname_utf8(entry), archive_entry_pathname(entry));
            const QString name = below_top_folder(_confined_name(stored), top_folder);
            const auto type = archive_entry_filetype(entry);
            const char* hardlink_raw = archive_entry_hardlink(entry);
            const bool is_hardlink = hardlink_raw != nullptr;
            if (name.isEmpty() || (!is_hardlink && type != AE_IFREG && type != AE_IFDIR && type != AE_IFLNK))
                continue;

            if (is_hardlink) {
                const QString target = below_top_folder(
                    _confined_name(stored_name(archive_entry_hardlink_utf8(entry), hardlink_raw)), top_folder);
                if (target.isEmpty() || target == name)
                    continue;
                guard.check_way(target, stored, archive_path);
                if (!archive_entry_update_hardlink_utf8(entry, absolute(target).constData()))
                    throw Error(i18n::tr("archive", "Cannot extract %1 from %2: the name cannot be stored here")
                                    .arg(stored, native(archive_path)));
            } else if (type == AE_IFLNK) {
                const QString target = stored_name(archive_entry_symlink_utf8(entry), archive_entry_symlink(entry));
                const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
                if (!link_text_stays_inside(slash < 0 ? QString() : name.left(slash), target))
                    continue;
            }
            if (!archive_entry_update_pathname_utf8(entry, absolute(name).constData()))
                throw Error(i18n::tr("archive", "Cannot extract %1 from %2: the name cannot be stored here")
                                .arg(stored, native(archive_path)));
            guard.check_way(name, stored, archive_path);
            guard.clear_link_at(name);

            archive_entry_set_perm(entry, written_perm(entry));

            if (archive_write_header(out.get(), entry) < ARCHIVE_WARN)
                fail_entry(stored, out.get());
            if (is_hardlink || type == AE_IFLNK) {
                links_made.push_back(fs_paths::to_path(root + QLatin1Char('/') + name));
                guard.link_made();
            }

            if (type == AE_IFREG || is_hardlink) {
                // An entry without a declared size may use what the others leave free.
                const qint64 limit = archive_entry_size_is_set(entry) ? archive_entry_size(entry) : unsized_budget;
                qint64 written = 0;
                read_entry_data(
                    in.get(), entry, limit,
                    [&](const void* buf, size_t size, la_int64_t offset) {
                        // A failed write(2) (a full disk) is only a warning to the library,
                        // which would then stretch the file to its declared size.
                        if (archive_write_data_block(out.get(), buf, size, offset) != ARCHIVE_OK)
                            fail_entry(stored, out.get());
                        written = std::max<qint64>(written, offset + qint64(size));
                    },
                    [&](const QString& reason) { fail_reason(stored, reason); });
                if (!archive_entry_size_is_set(entry))
                    unsized_budget -= written;
            }
            // The bytes were checked above; a warning here is about times or permissions.
            if (archive_write_finish_entry(out.get()) < ARCHIVE_WARN)
                fail_entry(stored, out.get());
        }
        if (archive_write_close(out.get()) < ARCHIVE_WARN)
            throw Error(
                i18n::tr("archive", "Cannot extract %1: %2").arg(native(archive_path), library_message(out.get())));
    } catch (...) {
        drop_escaping_links(root_path, links_made);
        throw;
    }
    drop_escaping_links(root_path, links_made);
}

QStringList list_entries(const QString& archive_path)
{
    const platform::ScopedUtf8Ctype utf8_names;
    Reader in = open_reader(archive_path);
    QStringList names;
    struct archive_entry* entry = nullptr;
    while (next_header(in.get(), entry, archive_path)) {
        const QString name = stored_name(archive_entry_pathname_utf8(entry), archive_entry_pathname(entry));
        names.append(name);
        // Every entry's data is read through, checksums included: an archive that lists
        // cleanly can be extracted byte for byte.
        read_entry_data(
            in.get(), entry,
            archive_entry_size_is_set(entry) ? archive_entry_size(entry) : std::numeric_limits<qint64>::max(),
            [](const void*, size_t, la_int64_t) {},
            [&](const QString& reason) {
                throw Error(i18n::tr("archive", "Cannot read %1 in the archive %2: %3")
                                .arg(name, native(archive_path), reason));
            });
    }
    return names;
}

QStringList entry_names(const QString& archive_path)
{
    const platform::ScopedUtf8Ctype utf8_names;
    Reader in = open_reader(archive_path);
    QStringList names;
    struct archive_entry* entry = nullptr;
    while (next_header(in.get(), entry, archive_path)) {
        names.append(stored_name(archive_entry_pathname_utf8(entry), archive_entry_pathname(entry)));
        if (archive_read_data_skip(in.get()) < ARCHIVE_WARN)
            fail_read(archive_path, in.get());
    }
    return names;
}

QMap<QString, QByteArray> read_entries(const QString& archive_path, const QStringList& names, qint64 max_bytes)
{
    const platform::ScopedUtf8Ctype utf8_names;
    Reader in = open_reader(archive_path);
    QMap<QString, QByteArray> found;
    struct archive_entry* entry = nullptr;
    while (found.size() < names.size() && next_header(in.get(), entry, archive_path)) {
        const QString name = _confined_name(stored_name(archive_entry_pathname_utf8(entry), archive_entry_pathname(entry)));
        if (archive_entry_filetype(entry) != AE_IFREG || !names.contains(name) || found.contains(name)) {
            if (archive_read_data_skip(in.get()) < ARCHIVE_WARN)
                fail_read(archive_path, in.get());
            continue;
        }
        QByteArray data;
        char buf[8192];
        for (;;) {
            const la_ssize_t n = archive_read_data(in.get(), buf, sizeof buf);
            if (n < 0)
                fail_read(archive_path, in.get());
            if (n == 0 || data.size() >= max_bytes)
                break;
            data.append(buf, qsizetype(std::min<qint64>(n, max_bytes - data.size())));
        }
        found.insert(name, data);
    }
    return found;
}

namespace {

Plan read_plan(const QString& archive_path, const QString& root)
{
    Reader in = open_reader(archive_path);
    Plan plan;
    struct archive_entry* entry = nullptr;
    while (next_header(in.get(), entry, archive_path)) {
        if (plan.entries.empty())
            plan.zip = (archive_format(in.get()) & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_ZIP;
        const auto type = archive_entry_filetype(entry);
        const bool hardlink = archive_entry_hardlink(entry) != nullptr;
        const bool has_data = type == AE_IFREG && !hardlink;
        const qint64 add =
            disk_space::on_disk(has_data && archive_entry_size_is_set(entry) ? archive_entry_size(entry) : 0);
        plan.declared = add > std::numeric_limits<qint64>::max() - plan.declared ? std::numeric_limits<qint64>::max()
                                                                                 : plan.declared + add;
        if (plan.zip) {
            PlannedEntry e;
            e.stored = stored_name(archive_entry_pathname_utf8(entry), archive_entry_pathname(entry));
            e.name = _confined_name(e.stored);
            e.type = int(type);
            e.link = hardlink || type == AE_IFLNK;
            e.size_set = archive_entry_size_is_set(entry);
            e.sparse = archive_entry_sparse_count(entry) != 0;
            e.size = archive_entry_size(entry);
            e.perm = written_perm(entry);
            e.atime_set = archive_entry_atime_is_set(entry);
            e.atime = archive_entry_atime(entry);
            e.atime_nsec = archive_entry_atime_nsec(entry);
            e.mtime_set = archive_entry_mtime_is_set(entry);
            e.mtime = archive_entry_mtime(entry);
            e.mtime_nsec = archive_entry_mtime_nsec(entry);
            if (type == AE_IFDIR && !e.name.isEmpty()) {
                // Without a copy (a name that cannot be stored) the extraction stays on
                // one thread, which fails at that entry.
                e.folder.reset(archive_entry_clone(entry));
                if (e.folder) {
                    archive_entry_set_perm(e.folder.get(), e.perm);
                    if (!archive_entry_update_pathname_utf8(e.folder.get(),
                                                            (root + QLatin1Char('/') + e.name).toUtf8().constData()))
                        e.folder.reset();
                }
            }
            plan.entries.push_back(std::move(e));
        }
        if (archive_read_data_skip(in.get()) < ARCHIVE_WARN)
            fail_read(archive_path, in.get());
    }
    return plan;
}

} // namespace

} // namespace hy::archive
