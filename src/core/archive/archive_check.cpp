/*
 * Walks the ZIP from its first header to its end with a single reader, passing each entry's data
 * to a callback that discards it. The first bad header or entry ends the walk with an exception; a
 * normal return means the end was reached.
 */
#include "core/archive/archive_check.h"

#include "core/archive/archive_read.h"
#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/platform/locale.h"

#include <QDir>
#include <QFile>

#include <limits>

namespace hy::archive_check {

void check_archive(const QString& archive_path)
{
    using namespace archive::detail;
    // Held for the whole walk, because libarchive converts entry names through the C library's
    // current locale.
    const platform::ScopedUtf8Ctype utf8_names;
    const QString shown = QDir::toNativeSeparators(archive_path);
    Reader in(archive_read_new());
    if (!in)
        throw Error(i18n::tr("archive_check", "Cannot check the archive %1: out of memory").arg(shown));
    archive_read_support_format_zip(in.get());
    const auto damaged = [&] {
        throw Error(i18n::tr("archive_check", "The archive %1 is damaged: %2").arg(shown, library_message(in.get())));
    };
    if (archive_read_open_filename(in.get(), QFile::encodeName(archive_path).constData(), 256 * 1024) != ARCHIVE_OK)
        damaged();

    struct archive_entry* entry = nullptr;
    for (;;) {
        const int r = archive_read_next_header(in.get(), &entry);
        // ARCHIVE_EOF is 1, not ARCHIVE_OK (0), so it must be tested first or an intact archive
        // would be reported as damaged.
        if (r == ARCHIVE_EOF)
            break;
        if (r != ARCHIVE_OK)
            damaged();
        const QString name = stored_name(archive_entry_pathname_utf8(entry), archive_entry_pathname(entry));
        // Skipping would only seek past the compressed bytes; reading them through
        // inflates every byte and lets the reader compare the CRC at the entry's end.
        read_entry_data(
            in.get(), entry,
            archive_entry_size_is_set(entry) ? archive_entry_size(entry) : std::numeric_limits<qint64>::max(),
            [](const void*, size_t, la_int64_t) {},
            [&](const QString& reason) {
                throw Error(
                    i18n::tr("archive_check", "The archive %1 is damaged (entry %2): %3").arg(shown, name, reason));
            });
    }
}

} // namespace hy::archive_check
