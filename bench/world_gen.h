#pragma once

// A generated world of about a given size, shaped like the game's (region files of
// compressed chunks padded to 4 KiB sectors, player data, stats), for the backup
// benchmarks. Deterministic: the same size gives the same world.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace bench {

// A fast deterministic generator: the data only has to look random to deflate.
struct Rng {
    std::uint64_t s;
    std::uint64_t next()
    {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    std::uint64_t below(std::uint64_t n) { return next() % n; }
};

inline void write(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
}

inline void fill_random(char* p, qsizetype n, Rng& rng)
{
    for (qsizetype i = 0; i < n; i += 8) {
        const std::uint64_t r = rng.next();
        std::memcpy(p + i, &r, size_t(std::min<qsizetype>(8, n - i)));
    }
}

// A region file as the game keeps it: an 8 KiB table of offsets and times, then
// chunks of 1 to 10 KB of compressed (random-looking) data, each padded with zeros to
// whole 4 KiB sectors.
inline QByteArray region_file(qsizetype target, Rng& rng)
{
    QByteArray data(8192, '\0');
    fill_random(data.data(), 4096, rng);
    while (data.size() < target) {
        const qsizetype len = 1000 + qsizetype(rng.below(9000));
        const qsizetype start = data.size();
        data.resize(start + (len + 5 + 4095) / 4096 * 4096, '\0');
        fill_random(data.data() + start + 5, len, rng);
    }
    return data;
}

inline QByteArray json_text(int n, Rng& rng)
{
    QByteArray s = "{\n  \"stats\": {\n";
    for (int i = 0; i < n; ++i)
        s += "    \"minecraft:custom/minecraft:stat_" + QByteArray::number(i) +
             "\": " + QByteArray::number(rng.below(100000)) + ",\n";
    return s + "  },\n  \"DataVersion\": 3700\n}\n";
}

// About `mb` megabytes: overworld, nether and end regions, entities and points of
// interest, player data, stats and advancements.
inline void make_world(const QString& w, int mb)
{
    Rng rng{0x9E3779B97F4A7C15ull};
    const qsizetype total = qsizetype(mb) * 1000 * 1000;
    qsizetype written = 0;
    int i = 0;
    const auto put = [&](const QString& rel, const QByteArray& data) {
        write(w + QLatin1Char('/') + rel, data);
        written += data.size();
    };
    for (int p = 0; p < 300; ++p) {
        QByteArray dat(3000 + int(rng.below(3000)), Qt::Uninitialized);
        fill_random(dat.data(), dat.size(), rng);
        put(QStringLiteral("playerdata/%1.dat").arg(p, 8, 16, QLatin1Char('0')), dat);
        put(QStringLiteral("stats/%1.json").arg(p, 8, 16, QLatin1Char('0')), json_text(60 + int(rng.below(100)), rng));
        put(QStringLiteral("advancements/%1.json").arg(p, 8, 16, QLatin1Char('0')), json_text(30, rng));
    }
    put(QStringLiteral("level.dat"), region_file(4000, rng).left(4000));
    put(QStringLiteral("session.lock"), "\xE2\x98\x83");
    QDir().mkpath(w + QStringLiteral("/datapacks"));
    while (written < total) {
        const int x = i % 12 - 6, z = i / 12 - 6;
        const int kind = i % 10;
        const QString name = QStringLiteral("r.%1.%2.mca").arg(x).arg(z);
        if (kind < 6)
            put(QStringLiteral("region/") + name, region_file(2'000'000 + qsizetype(rng.below(7'000'000)), rng));
        else if (kind < 8)
            put(QStringLiteral("DIM-1/region/") + name, region_file(1'000'000 + qsizetype(rng.below(4'000'000)), rng));
        else if (kind == 8)
            put(QStringLiteral("entities/") + name, region_file(200'000 + qsizetype(rng.below(800'000)), rng));
        else
            put(QStringLiteral("poi/") + name, region_file(50'000 + qsizetype(rng.below(400'000)), rng));
        ++i;
    }
}

} // namespace bench
