#pragma once

// ZIP files written byte by byte, so that a test can make exactly the damage it needs:
// a CRC that does not match, a declared size that is not the data's, data cut short,
// or an entry whose few compressed bytes unpack to far more than the disk holds.

#include <QByteArray>
#include <QList>

#include <optional>

namespace hy::test {

struct HandmadeEntry {
    QByteArray name;
    QByteArray data;                // the content (ignored when zeros > 0)
    qint64 zeros = 0;               // instead of data: this many zero bytes, deflated
    bool deflate = true;            // else stored
    std::optional<quint32> crc;     // stored CRC; the content's own by default
    std::optional<qint64> declared; // stored uncompressed size, in both headers; the content's own by default
    qint64 cut = 0;                 // bytes dropped from the end of the compressed data
    int flip_at = -1;               // index into the compressed data of a byte to invert
};

// A complete archive: local headers, data, central directory, end record; sizes below
// 4 GiB (no zip64). Compressed sizes always describe the bytes stored, so the archive
// can be walked whatever damage its entries carry.
QByteArray handmade_zip(const QList<HandmadeEntry>& entries);

// ZIPs of three files (good.txt, DAMAGED_ENTRY, later.txt) whose middle one carries one
// kind of damage each: a bad CRC (stored, deflated), a flipped byte, a declared size
// larger or smaller than the data, data cut short (stored, deflated).
inline constexpr char DAMAGED_ENTRY[] = "region/r.0.0.mca";
struct DamagedZip {
    const char* label;
    QByteArray bytes;
};
QList<DamagedZip> damaged_zips();

} // namespace hy::test
