#include "fakes/handmade_zip.h"

#include <stdexcept>

#include <zlib.h>

namespace hy::test {

namespace {

void put16(QByteArray& out, quint32 v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}
void put32(QByteArray& out, quint32 v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

struct Packed {
    QByteArray stored; // the bytes as they go into the archive
    quint32 crc = 0;
    qint64 size = 0;
};

// Deflates (raw, as ZIP stores it) the content, or copies it when stored; zeros are
// fed in blocks so that a large entry never exists uncompressed in memory.
Packed pack(const HandmadeEntry& e)
{
    Packed p;
    p.crc = quint32(crc32(0, nullptr, 0));
    const QByteArray zero_block(e.zeros > 0 ? 1 << 20 : 0, '\0');
    const auto for_each_piece = [&](const auto& use) {
        if (e.zeros > 0) {
            for (qint64 left = e.zeros; left > 0;) {
                const qint64 n = qMin<qint64>(left, zero_block.size());
                left -= n;
                use(zero_block.constData(), n, left == 0);
            }
        } else {
            use(e.data.constData(), e.data.size(), true);
        }
    };
    if (!e.deflate) {
        if (e.zeros > 0)
            throw std::runtime_error("stored zeros are not supported");
        p.stored = e.data;
    }
    z_stream z{};
    if (e.deflate && deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    QByteArray out(1 << 16, Qt::Uninitialized);
    for_each_piece([&](const char* data, qint64 n, bool last) {
        p.crc = quint32(crc32(p.crc, reinterpret_cast<const Bytef*>(data), uInt(n)));
        p.size += n;
        if (!e.deflate)
            return;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        z.avail_in = uInt(n);
        int r;
        do {
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = uInt(out.size());
            r = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            p.stored.append(out.constData(), out.size() - qsizetype(z.avail_out));
        } while (z.avail_out == 0 || (last && r != Z_STREAM_END));
    });
    if (e.deflate)
        deflateEnd(&z);
    if (e.cut > 0)
        p.stored.chop(qsizetype(qMin<qint64>(e.cut, p.stored.size())));
    if (e.flip_at >= 0 && e.flip_at < p.stored.size())
        p.stored[e.flip_at] = char(~p.stored[e.flip_at]);
    return p;
}

} // namespace

QByteArray handmade_zip(const QList<HandmadeEntry>& entries)
{
    QByteArray out, central;
    const quint32 dos_time = (12u << 11), dos_date = ((2024u - 1980u) << 9) | (1u << 5) | 1u;
    for (const HandmadeEntry& e : entries) {
        const Packed p = pack(e);
        const quint32 crc = e.crc.value_or(p.crc);
        const auto declared = quint32(e.declared.value_or(p.size));
        const quint32 method = e.deflate ? 8 : 0;
        const auto offset = quint32(out.size());
        const auto header = [&](QByteArray& to, bool is_central) {
            put32(to, is_central ? 0x02014b50 : 0x04034b50);
            if (is_central)
                put16(to, (3u << 8) | 20u); // made on Unix
            put16(to, 20);
            put16(to, 0x0800); // UTF-8 names
            put16(to, method);
            put16(to, dos_time);
            put16(to, dos_date);
            put32(to, crc);
            put32(to, quint32(p.stored.size()));
            put32(to, declared);
            put16(to, quint32(e.name.size()));
            put16(to, 0); // no extra field
            if (is_central) {
                put16(to, 0); // comment
                put16(to, 0); // disk
                put16(to, 0); // internal attributes
                put32(to, 0100644u << 16);
                put32(to, offset);
            }
            to.append(e.name);
        };
        header(out, false);
        out.append(p.stored);
        header(central, true);
    }
    const auto central_at = quint32(out.size());
    out.append(central);
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint32(entries.size()));
    put16(out, quint32(entries.size()));
    put32(out, quint32(central.size()));
    put32(out, central_at);
    put16(out, 0);
    return out;
}

QList<DamagedZip> damaged_zips()
{
    QByteArray region(300000, Qt::Uninitialized);
    for (int i = 0; i < region.size(); ++i)
        region[i] = char((qint64(i) * 7919 / 13) % 251);
    const auto zip = [&](HandmadeEntry damaged) {
        damaged.name = DAMAGED_ENTRY;
        damaged.data = region;
        return handmade_zip({{"good.txt", QByteArray(3000, 'g')}, damaged, {"later.txt", "later"}});
    };
    const auto with = [](auto change) {
        HandmadeEntry e;
        change(e);
        return e;
    };
    return {
        {"bad CRC, stored", zip(with([](HandmadeEntry& e) {
             e.deflate = false;
             e.crc = 0x1234;
         }))},
        {"bad CRC, deflated", zip(with([](HandmadeEntry& e) { e.crc = 0x1234; }))},
        {"a flipped byte, deflated", zip(with([](HandmadeEntry& e) { e.flip_at = 1000; }))},
        {"declared larger than the data", zip(with([](HandmadeEntry& e) { e.declared = 305000; }))},
        {"declared smaller than the data", zip(with([](HandmadeEntry& e) {
             e.deflate = false;
             e.declared = 1000;
         }))},
        {"data cut short, deflated", zip(with([](HandmadeEntry& e) { e.cut = 5000; }))},
        {"data cut short, stored", zip(with([](HandmadeEntry& e) {
             e.deflate = false;
             e.cut = 5000;
         }))},
    };
}

} // namespace hy::test
