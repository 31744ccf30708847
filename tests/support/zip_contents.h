#pragma once

// Reads a ZIP back with minizip's reader, an implementation independent of the one
// that writes our archives.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace hy::test {

struct ZipEntryInfo {
    QString name;           // as stored, decoded as UTF-8
    int method = -1;        // 0 stored, 8 deflate
    unsigned flag = 0;      // general purpose bits
    unsigned unix_mode = 0; // type and permission bits from the external attributes
    QByteArray data;        // the uncompressed content
    bool crc_ok = false;    // the reader found the content's CRC and size as stored
};

// Every entry in archive order; nullopt when the archive cannot be opened or walked.
std::optional<QList<ZipEntryInfo>> read_zip(const QString& path);

} // namespace hy::test
