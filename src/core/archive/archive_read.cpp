/*
 * Sets up libarchive readers and turns the library's failures into Error exceptions, so callers
 * need no status checks of their own. open_reader() returns an owned reader, next_header() then
 * steps it from entry to entry, and both end in fail_read() on failure. The reason is taken from
 * the reader itself, which must therefore still be alive at that point.
 */
#include "core/archive/archive_read.h"

#include "core/base/i18n.h"
#include "core/base/text_io.h"

#include <QFile>

#include <system_error>

namespace hy::archive::detail {

namespace {

constexpr size_t READ_BLOCK = 256 * 1024;

// A header read that did not give a usable entry. A warning still gives one (a name
// that had to be converted, say); a retry does not.
bool header_failed(int r) { return r == ARCHIVE_RETRY || r < ARCHIVE_WARN; }

Reader new_reader(const QString& archive_path)
{
    Reader a(archive_read_new());
    if (!a)
        throw Error(i18n::tr("archive_read", "Cannot read the archive %1: out of memory").arg(native(archive_path)));
    archive_read_support_format_zip(a.get());
    archive_read_support_format_tar(a.get());
    archive_read_support_format_gnutar(a.get());
    archive_read_support_filter_gzip(a.get());
    return a;
}

} // namespace

QString library_message(struct archive* a)
{
    const char* m = archive_error_string(a);
    QString text = m ? QString::fromUtf8(m).trimmed() : i18n::tr("archive_read", "unknown archive error");
    // Only positive codes are system errors; ARCHIVE_ERRNO_MISC is -1 and has no system text.
    // ENOSPC, for example, adds the system's words for a full disk.
    if (const int e = archive_errno(a); e > 0)
        text += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::generic_category().message(e).c_str()));
    return text;
}

void fail_read(const QString& archive_path, struct archive* a)
{
    throw Error(
        i18n::tr("archive_read", "Cannot read the archive %1: %2").arg(native(archive_path), library_message(a)));
}

Reader open_reader(const QString& archive_path)
{
    Reader a = new_reader(archive_path);
    if (archive_read_open_filename(a.get(), QFile::encodeName(archive_path).constData(), READ_BLOCK) != ARCHIVE_OK)
        fail_read(archive_path, a.get());
    return a;
}

bool next_header(struct archive* in, struct archive_entry*& entry, const QString& archive_path)
{
    const int r = archive_read_next_header(in, &entry);
    if (r == ARCHIVE_EOF)
        return false;
    // ARCHIVE_RETRY (-10) lies above ARCHIVE_WARN (-20), so header_failed() has to name it besides
    // its range test.
    if (header_failed(r))
        fail_read(archive_path, in);
    return true;
}

QString stored_name(const char* utf8, const char* raw)
{
    if (utf8)
        return QString::fromUtf8(utf8);
    return raw ? text_io::decode_utf8_lossy(QByteArray(raw)) : QString();
}

} // namespace hy::archive::detail
