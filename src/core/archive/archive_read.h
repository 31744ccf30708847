#pragma once

// Reading archives through libarchive, shared by the extraction on one thread
// (archive.cpp) and the one on several (archive_parallel.cpp). Internal to the archive
// code.

#include "core/base/error.h"
#include "core/base/i18n.h"

#include <QDir>
#include <QString>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <memory>

namespace hy::archive::detail {

struct ReadDeleter {
    void operator()(struct archive* a) const { archive_read_free(a); }
};
struct WriteDeleter {
    void operator()(struct archive* a) const { archive_write_free(a); }
};
struct EntryDeleter {
    void operator()(struct archive_entry* e) const { archive_entry_free(e); }
};
using Reader = std::unique_ptr<struct archive, ReadDeleter>;
using Writer = std::unique_ptr<struct archive, WriteDeleter>;
using EntryCopy = std::unique_ptr<struct archive_entry, EntryDeleter>;

inline QString native(const QString& p) { return QDir::toNativeSeparators(p); }

// The library's text, with the system's reason when it gives one ("Write failed" says
// nothing about a full disk by itself).
QString library_message(struct archive* a);

// "Cannot read the archive PATH: REASON".
[[noreturn]] void fail_read(const QString& archive_path, struct archive* a);

// A reader for ZIP and (gzip-compressed) tar archives on the file at `archive_path`.
Reader open_reader(const QString& archive_path);

// Moves to the next entry; false after the last. A damaged header fails as
// fail_read() does.
bool next_header(struct archive* in, struct archive_entry*& entry, const QString& archive_path);

// The entry's stored name as text; names the library cannot convert are decoded
// from their raw bytes, dropping what is not UTF-8.
QString stored_name(const char* utf8, const char* raw);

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
            fail(i18n::tr("archive_read", "its data runs past the %1 bytes declared").arg(limit));
        use(buf, n, offset);
        end = std::max<qint64>(end, offset + qint64(n));
    }
    if (declared && end != size)
        fail(i18n::tr("archive_read", "its data ends after %1 of the %2 bytes declared").arg(end).arg(size));
}

} // namespace hy::archive::detail
