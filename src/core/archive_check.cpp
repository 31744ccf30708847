#include "core/archive_check.h"

#include "core/error.h"
#include "core/i18n.h"
#include "core/platform/locale.h"

#include <QDir>
#include <QFile>

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <vector>

namespace hy::archive_check {

namespace {

struct ReadDeleter {
    void operator()(struct archive* a) const { archive_read_free(a); }
};

QString reader_message(struct archive* a)
{
    const char* m = archive_error_string(a);
    return m ? QString::fromUtf8(m) : i18n::tr("archive_check", "unknown archive error");
}

} // namespace

void check_archive(const QString& archive_path)
{
    const platform::ScopedUtf8Ctype utf8_names;
    const QString shown = QDir::toNativeSeparators(archive_path);
    std::unique_ptr<struct archive, ReadDeleter> in(archive_read_new());
    if (!in)
        throw Error(i18n::tr("archive_check", "Cannot check the archive %1: out of memory").arg(shown));
    archive_read_support_format_zip(in.get());
    const auto fail = [&](const QString& entry) -> void {
        if (entry.isEmpty())
            throw Error(i18n::tr("archive_check", "The archive %1 is damaged: %2").arg(shown, reader_message(in.get())));
        throw Error(i18n::tr("archive_check", "The archive %1 is damaged (entry %2): %3")
                        .arg(shown, entry, reader_message(in.get())));
    };
    if (archive_read_open_filename(in.get(), QFile::encodeName(archive_path).constData(), 256 * 1024) != ARCHIVE_OK)
        fail({});

    std::vector<char> buffer(256 * 1024);
    struct archive_entry* entry = nullptr;
    for (;;) {
        const int r = archive_read_next_header(in.get(), &entry);
        if (r == ARCHIVE_EOF)
            break;
        if (r != ARCHIVE_OK)
            fail({});
        const char* utf8 = archive_entry_pathname_utf8(entry);
        const QString name = utf8 ? QString::fromUtf8(utf8) : QString::fromLocal8Bit(archive_entry_pathname(entry));
        // Skipping would only seek past the compressed bytes; reading them through
        // inflates every byte and lets the reader compare the CRC at the entry's end.
        la_int64_t total = 0;
        for (;;) {
            const la_ssize_t n = archive_read_data(in.get(), buffer.data(), buffer.size());
            if (n == 0)
                break;
            if (n < 0)
                fail(name);
            total += n;
        }
        if (archive_entry_size_is_set(entry) && total != archive_entry_size(entry))
            throw Error(i18n::tr("archive_check", "The archive %1 is damaged (entry %2): %3 bytes read of %4")
                            .arg(shown, name)
                            .arg(total)
                            .arg(archive_entry_size(entry)));
    }
}

} // namespace hy::archive_check
