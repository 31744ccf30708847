#include "core/archive.h"

#include "core/disk_space.h"
#include "core/error.h"
#include "core/fs_paths.h"
#include "core/platform/locale.h"
#include "core/text_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace hy::archive {

namespace {

constexpr size_t READ_BLOCK = 256 * 1024;

struct ReadDeleter {
    void operator()(struct archive* a) const { archive_read_free(a); }
};
struct WriteDeleter {
    void operator()(struct archive* a) const { archive_write_free(a); }
};
using Reader = std::unique_ptr<struct archive, ReadDeleter>;
using Writer = std::unique_ptr<struct archive, WriteDeleter>;

QString native(const QString& p) { return QDir::toNativeSeparators(p); }

// The library's text, with the system's reason when it gives one ("Write failed" says
// nothing about a full disk by itself).
QString library_message(struct archive* a)
{
    const char* m = archive_error_string(a);
    QString text = m ? QString::fromUtf8(m).trimmed() : QStringLiteral("unknown archive error");
    if (const int e = archive_errno(a); e > 0)
        text += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::generic_category().message(e).c_str()));
    return text;
}

[[noreturn]] void fail_read(const QString& archive_path, struct archive* a)
{
    throw Error(QStringLiteral("Cannot read the archive %1: %2").arg(native(archive_path), library_message(a)));
}

// A header read that did not give a usable entry. A warning still gives one (a name
// that had to be converted, say); a retry does not.
bool header_failed(int r) { return r == ARCHIVE_RETRY || r < ARCHIVE_WARN; }

Reader open_reader(const QString& archive_path)
{
    Reader a(archive_read_new());
    if (!a)
        throw Error(QStringLiteral("Cannot read the archive %1: out of memory").arg(native(archive_path)));
    archive_read_support_format_zip(a.get());
    archive_read_support_format_tar(a.get());
    archive_read_support_format_gnutar(a.get());
    archive_read_support_filter_gzip(a.get());
    if (archive_read_open_filename(a.get(), QFile::encodeName(archive_path).constData(), READ_BLOCK) != ARCHIVE_OK)
        fail_read(archive_path, a.get());
    return a;
}

// Moves to the next entry; false after the last. A damaged header fails as
// fail_read() does.
bool next_header(const Reader& in, struct archive_entry*& entry, const QString& archive_path)
{
    const int r = archive_read_next_header(in.get(), &entry);
    if (r == ARCHIVE_EOF)
        return false;
    if (header_failed(r))
        fail_read(archive_path, in.get());
    return true;
}

// Reads the current entry's data to its end, handing every block to `use(buf, size,
// offset)`. Anything but a clean block fails through `fail(reason)`: a warning of the
// reader (a bad CRC, data not of the declared size: the bytes are not the archive's),
// data that runs past `limit` (the declared size, when there is one), and data that
// ends short of a declared size (the reader may say nothing when compressed data is
// cut short). Sparse entries may end in a hole and are not held to their size.
template <typename Use, typename Fail>
void read_entry_data(struct archive* in, struct archive_entry* entry, qint64 limit, const Use& use, const Fail& fail)
{
    const bool declared = archive_entry_size_is_set(entry) && archive_entry_sparse_count(entry) == 0;
    const qint64 size = archive_entry_size(entry);
    qint64 end = 0;
    for (;;) {
        const void* buf = nullptr;
        size_t n = 0;
        la_int64_t offset = 0;
        const int d = archive_read_data_block(in, &buf, &n, &offset);
        if (d == ARCHIVE_EOF)
            break;
        if (d != ARCHIVE_OK)
            fail(library_message(in));
        if (offset < 0 || qint64(n) > limit || offset > limit - qint64(n))
            fail(QStringLiteral("its data runs past the %1 bytes declared").arg(limit));
        use(buf, n, offset);
        end = std::max<qint64>(end, offset + qint64(n));
    }
    if (declared && end != size)
        fail(QStringLiteral("its data ends after %1 of the %2 bytes declared").arg(end).arg(size));
}

// What the regular entries of an archive take on disk by their declared sizes, read
// from the headers alone before anything is written.
qint64 declared_bytes(const QString& archive_path);

// The entry's stored name as text; names the library cannot convert are decoded
// from their raw bytes, dropping what is not UTF-8.
QString stored_name(const char* utf8, const char* raw)
{
    if (utf8)
        return QString::fromUtf8(utf8);
    return raw ? text_io::decode_utf8_lossy(QByteArray(raw)) : QString();
}

bool is_drive(const QString& part)
{
    return part.size() >= 2 && part.at(1) == QLatin1Char(':') && part.at(0).isLetter() && part.at(0).unicode() < 128;
}

// Whether `target` (a link's text, relative to the folder `link_dir` below the
// target folder) stays inside the target folder when read as plain text.
bool link_text_stays_inside(const QString& link_dir, const QString& target)
{
    if (target.isEmpty() || target.startsWith(QLatin1Char('/')) || target.startsWith(QLatin1Char('\\'))
        || is_drive(target))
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

} // namespace

QString _confined_name(const QString& stored)
{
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
                throw Error(QStringLiteral("Cannot extract %1 from %2: it would go through the link %3")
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
    const qint64 needed = declared_bytes(archive_path);
    disk_space::require(root, needed);
    qint64 unsized_budget = std::max<qint64>(
        0, disk_space::available_bytes(root).value_or(std::numeric_limits<qint64>::max() / 2) - disk_space::MARGIN - needed);

    Reader in = open_reader(archive_path);
    Writer out(archive_write_disk_new());
    // Links on the way are refused by the LinkGuard; names never hold ".." parts.
    archive_write_disk_set_options(out.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_NODOTDOT);
    LinkGuard guard(root);

    const auto fail_reason = [&](const QString& name, const QString& reason) {
        throw Error(QStringLiteral("Cannot extract %1 from %2: %3").arg(name, native(archive_path), reason));
    };
    const auto fail_entry = [&](const QString& name, struct archive* a) { fail_reason(name, library_message(a)); };
    const auto absolute = [&](const QString& relative) { return (root + QLatin1Char('/') + relative).toUtf8(); };

    std::vector<fs::path> links_made;
    // Links that lead out are removed also when the extraction fails half-way.
    try {
        struct archive_entry* entry = nullptr;
        while (next_header(in, entry, archive_path)) {

            const QString stored = stored_name(archive_entry_pathname_utf8(entry), archive_entry_pathname(entry));
            const QString name = below_top_folder(_confined_name(stored), top_folder);
            const auto type = archive_entry_filetype(entry);
            const char* hardlink_raw = archive_entry_hardlink(entry);
            const bool is_hardlink = hardlink_raw != nullptr;
            if (name.isEmpty() || (!is_hardlink && type != AE_IFREG && type != AE_IFDIR && type != AE_IFLNK))
                continue;

            if (is_hardlink) {
                const QString target =
                    below_top_folder(_confined_name(stored_name(archive_entry_hardlink_utf8(entry), hardlink_raw)), top_folder);
                if (target.isEmpty() || target == name)
                    continue;
                guard.check_way(target, stored, archive_path);
                if (!archive_entry_update_hardlink_utf8(entry, absolute(target).constData()))
                    throw Error(QStringLiteral("Cannot extract %1 from %2: the name cannot be stored here").arg(stored, native(archive_path)));
            } else if (type == AE_IFLNK) {
                const QString target = stored_name(archive_entry_symlink_utf8(entry), archive_entry_symlink(entry));
                const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
                if (!link_text_stays_inside(slash < 0 ? QString() : name.left(slash), target))
                    continue;
            }
            if (!archive_entry_update_pathname_utf8(entry, absolute(name).constData()))
                throw Error(QStringLiteral("Cannot extract %1 from %2: the name cannot be stored here").arg(stored, native(archive_path)));
            guard.check_way(name, stored, archive_path);
            guard.clear_link_at(name);

            // Special bits never survive; the owner can always read and replace what was
            // written, and enter the folders.
            mode_t perm = archive_entry_perm(entry) & 0777;
            perm |= type == AE_IFDIR ? 0700 : 0600;
            archive_entry_set_perm(entry, perm);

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
            throw Error(QStringLiteral("Cannot extract %1: %2").arg(native(archive_path), library_message(out.get())));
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
    while (next_header(in, entry, archive_path)) {
        const QString name = stored_name(archive_entry_pathname_utf8(entry), archive_entry_pathname(entry));
        names.append(name);
        // Every entry's data is read through, checksums included: an archive that lists
        // cleanly can be extracted byte for byte.
        read_entry_data(
            in.get(), entry, archive_entry_size_is_set(entry) ? archive_entry_size(entry) : std::numeric_limits<qint64>::max(),
            [](const void*, size_t, la_int64_t) {},
            [&](const QString& reason) {
                throw Error(QStringLiteral("Cannot read %1 in the archive %2: %3").arg(name, native(archive_path), reason));
            });
    }
    return names;
}

namespace {

qint64 declared_bytes(const QString& archive_path)
{
    Reader in = open_reader(archive_path);
    qint64 total = 0;
    struct archive_entry* entry = nullptr;
    while (next_header(in, entry, archive_path)) {
        const bool has_data = archive_entry_filetype(entry) == AE_IFREG && !archive_entry_hardlink(entry);
        const qint64 add = disk_space::on_disk(has_data && archive_entry_size_is_set(entry) ? archive_entry_size(entry) : 0);
        total = add > std::numeric_limits<qint64>::max() - total ? std::numeric_limits<qint64>::max() : total + add;
        if (archive_read_data_skip(in.get()) < ARCHIVE_WARN)
            fail_read(archive_path, in.get());
    }
    return total;
}

} // namespace

} // namespace hy::archive
