#include "support/zip_contents.h"

#include <QFile>

#include <unzip.h>

namespace hy::test {

std::optional<QList<ZipEntryInfo>> read_zip(const QString& path)
{
    unzFile zf = unzOpen64(QFile::encodeName(path).constData());
    if (!zf)
        return std::nullopt;
    QList<ZipEntryInfo> entries;
    bool ok = true;
    for (int r = unzGoToFirstFile(zf); ok && r == UNZ_OK; r = unzGoToNextFile(zf)) {
        unz_file_info64 info{};
        char name[4096];
        if (unzGetCurrentFileInfo64(zf, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) {
            ok = false;
            break;
        }
        ZipEntryInfo e;
        e.name = QString::fromUtf8(name);
        e.method = int(info.compression_method);
        e.flag = unsigned(info.flag);
        e.unix_mode = unsigned(info.external_fa >> 16);
        if (unzOpenCurrentFile(zf) != UNZ_OK) {
            ok = false;
            break;
        }
        char buf[65536];
        int n = 0;
        while ((n = unzReadCurrentFile(zf, buf, sizeof buf)) > 0)
            e.data.append(buf, n);
        // Closing checks the CRC once everything was read.
        e.crc_ok = n == 0 && unzCloseCurrentFile(zf) == UNZ_OK;
        entries.append(e);
    }
    unzClose(zf);
    if (!ok)
        return std::nullopt;
    return entries;
}

} // namespace hy::test
