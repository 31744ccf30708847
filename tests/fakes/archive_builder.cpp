#include "fakes/archive_builder.h"

#include <QFile>

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <stdexcept>

namespace hy::test {

namespace {

la_ssize_t append(struct archive*, void* out, const void* data, size_t n)
{
    static_cast<QByteArray*>(out)->append(static_cast<const char*>(data), qsizetype(n));
    return la_ssize_t(n);
}

void check(struct archive* a, int r)
{
    if (r < ARCHIVE_WARN)
        throw std::runtime_error(archive_error_string(a) ? archive_error_string(a) : "archive error");
}

} // namespace

QByteArray build_archive(ArchiveFormat format, const QList<ArchiveEntry>& entries)
{
    QByteArray out;
    std::unique_ptr<struct archive, decltype(&archive_write_free)> a(archive_write_new(), archive_write_free);
    if (format == ArchiveFormat::Zip) {
        archive_write_set_format_zip(a.get());
    } else {
        archive_write_set_format_pax_restricted(a.get());
        if (format == ArchiveFormat::TarGz)
            archive_write_add_filter_gzip(a.get());
    }
    archive_write_set_bytes_in_last_block(a.get(), 1);
    check(a.get(), archive_write_open2(a.get(), &out, nullptr, append, nullptr, nullptr));
    for (const ArchiveEntry& e : entries) {
        std::unique_ptr<struct archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(),
                                                                                   archive_entry_free);
        archive_entry_set_pathname_utf8(entry.get(), e.name.constData());
        archive_entry_set_perm(entry.get(), mode_t(e.mode));
        archive_entry_set_mtime(entry.get(), 1700000000, 0);
        switch (e.type) {
        case ArchiveEntry::File:
            archive_entry_set_filetype(entry.get(), AE_IFREG);
            archive_entry_set_size(entry.get(), e.data.size());
            break;
        case ArchiveEntry::Dir: archive_entry_set_filetype(entry.get(), AE_IFDIR); break;
        case ArchiveEntry::Symlink:
            archive_entry_set_filetype(entry.get(), AE_IFLNK);
            archive_entry_set_symlink_utf8(entry.get(), e.target.constData());
            break;
        case ArchiveEntry::Hardlink:
            archive_entry_set_filetype(entry.get(), AE_IFREG);
            archive_entry_set_hardlink_utf8(entry.get(), e.target.constData());
            break;
        }
        check(a.get(), archive_write_header(a.get(), entry.get()));
        if (e.type == ArchiveEntry::File && !e.data.isEmpty())
            check(a.get(), int(archive_write_data(a.get(), e.data.constData(), size_t(e.data.size()))));
    }
    check(a.get(), archive_write_close(a.get()));
    return out;
}

QByteArray runtime_archive(const platform::PlatformProfile& profile, const QString& program, const RuntimeShape& shape)
{
    QFile f(program);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the program for the fake runtime");
    const QByteArray exe = f.readAll();
    const QByteArray java = QByteArray::fromStdString(profile.java_exe);
    const QByteArray& top = shape.top;
    QList<ArchiveEntry> entries{
        {ArchiveEntry::Dir, top + "/", {}, {}, 0755},
        {ArchiveEntry::Dir, top + "/bin/", {}, {}, 0755},
        {ArchiveEntry::Dir, top + "/lib/", {}, {}, 0755},
        {ArchiveEntry::File, top + "/lib/modules", QByteArray(shape.modules_size, '\0'), {}, 0644},
        {ArchiveEntry::File, top + "/release", "JAVA_VERSION=\"" + shape.version + "\"\n", {}, 0644},
    };
    if (shape.with_java)
        entries.append({ArchiveEntry::File, top + "/bin/" + java, exe, {}, 0755});
    const ArchiveFormat format = shape.plain_tar        ? ArchiveFormat::Tar
                                 : profile.is_windows() ? ArchiveFormat::Zip
                                                        : ArchiveFormat::TarGz;
    return build_archive(format, entries);
}

QString fake_java_stub() { return QStringLiteral(HY_FAKE_JAVA_STUB_PATH); }

} // namespace hy::test
