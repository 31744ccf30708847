// The world version read from level.dat: a recorded DataVersion and name, a world from
// before they existed, and damaged or hostile files refused with a plain message.

#include "core/base/error.h"
#include "core/version_change/level_dat.h"
#include "support/test_support.h"

#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

using namespace hy;

Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// A small NBT writer: big-endian tags as the game writes them.
struct Nbt {
    QByteArray b;
    Nbt& u8(int v)
    {
        b.append(char(v));
        return *this;
    }
    Nbt& u16(int v) { return u8(v >> 8).u8(v); }
    Nbt& i32(qint32 v) { return u8(v >> 24).u8(v >> 16).u8(v >> 8).u8(v); }
    Nbt& str(const QByteArray& s)
    {
        u16(int(s.size()));
        b.append(s);
        return *this;
    }
    Nbt& tag(int type, const QByteArray& name) { return u8(type).str(name); }
    Nbt& end() { return u8(0); }
};

QByteArray gzip(const QByteArray& in)
{
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        qFatal("deflateInit2");
    QByteArray out(int(deflateBound(&zs, uLong(in.size()))) + 32, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    zs.avail_in = uInt(in.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    if (deflate(&zs, Z_FINISH) != Z_STREAM_END)
        qFatal("deflate");
    out.resize(int(zs.total_out));
    deflateEnd(&zs);
    return out;
}

// level.dat as the game writes it: other members around Data, a list of compounds and
// arrays before the members read, the Version compound after DataVersion.
QByteArray level(std::optional<int> data_version, const QByteArray& name)
{
    Nbt n;
    n.tag(10, "");
    n.tag(8, "Comment").str("kept");
    n.tag(10, "Data");
    n.tag(8, "LevelName").str("world");
    n.tag(4, "RandomSeed").i32(0).i32(42);
    n.tag(9, "ServerBrands").u8(8).i32(2).str("vanilla").str("paper");
    n.tag(9, "Players").u8(10).i32(1).tag(1, "x").u8(1).end();
    n.tag(11, "Ints").i32(2).i32(1).i32(2);
    n.tag(7, "Bytes").i32(3).u8(1).u8(2).u8(3);
    n.tag(10, "GameRules").tag(8, "doFireTick").str("true").end();
    if (data_version)
        n.tag(3, "DataVersion").i32(*data_version);
    if (!name.isEmpty())
        n.tag(10, "Version").tag(3, "Id").i32(*data_version).tag(8, "Name").str(name).tag(1, "Snapshot").u8(0).end();
    n.end(); // Data
    n.end(); // root
    return n.b;
}

// Lists nested `depth` levels deep, each holding one list.
QByteArray nested_lists(int depth)
{
    Nbt n;
    n.tag(10, "").tag(9, "deep");
    for (int i = 0; i < depth; ++i)
        n.u8(9).i32(1);
    n.u8(1).i32(0);
    return n.b;
}

} // namespace

class TestLevelDat : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reads_version_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<std::optional<int>>("data_version");
        QTest::addColumn<QString>("name");
        QTest::addRow("1.21.4") << gzip(level(4189, "1.21.4")) << std::optional<int>(4189) << QStringLiteral("1.21.4");
        QTest::addRow("no Version compound") << gzip(level(1343, {})) << std::optional<int>(1343) << QString();
        QTest::addRow("before 1.9") << gzip(level(std::nullopt, {})) << std::optional<int>() << QString();
        QTest::addRow("not compressed") << level(3465, "1.20.1") << std::optional<int>(3465)
                                        << QStringLiteral("1.20.1");
    }
    void reads_version()
    {
        QFETCH(QByteArray, content);
        QFETCH(std::optional<int>, data_version);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("world/level.dat"));
        test::write_file(path, content);
        const level_dat::WorldVersion v = level_dat::read(path);
        QCOMPARE(v.data_version, data_version);
        QCOMPARE(v.name, name);
        const auto from_server = level_dat::read_server_world(dir.path());
        QVERIFY(from_server);
        QCOMPARE(from_server->data_version, data_version);
    }

    void no_world_is_none()
    {
        QTemporaryDir dir;
        QCOMPARE(level_dat::read_server_world(dir.path()).has_value(), false);
    }

    void refuses_damage_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        const QByteArray good = gzip(level(4189, "1.21.4"));
        QTest::addRow("empty") << QByteArray() << QStringLiteral("not a gzip-compressed NBT file");
        QTest::addRow("text") << QByteArray("hello") << QStringLiteral("not a gzip-compressed NBT file");
        QTest::addRow("gzip cut short") << good.left(good.size() / 2) << QStringLiteral("cut short or damaged");
        QByteArray flipped = good;
        flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x55);
        QTest::addRow("gzip damaged") << flipped << QStringLiteral("cut short or damaged");
        const QByteArray plain = level(4189, "1.21.4");
        QTest::addRow("nbt cut short") << gzip(plain.left(plain.size() - 12)) << QStringLiteral("ends in the middle");
        QTest::addRow("huge string") << gzip(Nbt().tag(10, "").tag(8, "s").u16(0xffff).b)
                                     << QStringLiteral("ends in the middle");
        QTest::addRow("huge array") << gzip(Nbt().tag(10, "").tag(12, "a").i32(0x7fffffff).b)
                                    << QStringLiteral("length of 2147483647");
        QTest::addRow("negative array") << gzip(Nbt().tag(10, "").tag(7, "a").i32(-1).b)
                                        << QStringLiteral("length of -1");
        QTest::addRow("huge list of compounds")
            << gzip(Nbt().tag(10, "").tag(9, "l").u8(10).i32(0x7fffffff).b) << QStringLiteral("length of 2147483647");
        QTest::addRow("deep lists") << gzip(nested_lists(100000)) << QStringLiteral("nested more than 512 levels");
        QTest::addRow("unknown tag") << gzip(Nbt().tag(10, "").tag(99, "x").b) << QStringLiteral("unknown type 99");
        QTest::addRow("root not a compound")
            << gzip(Nbt().tag(8, "").str("x").b) << QStringLiteral("does not begin with a compound tag");
        QTest::addRow("DataVersion as text")
            << gzip(Nbt().tag(10, "").tag(10, "Data").tag(8, "DataVersion").str("4189").end().end().b)
            << QStringLiteral("entry DataVersion has the wrong type");
        QTest::addRow("bomb") << gzip(QByteArray(level_dat::MAX_UNPACKED_BYTES + 1, '\0').prepend("\x0a\x00\x00"))
                              << QStringLiteral("unpacks to more than 64 MB");
    }
    void refuses_damage()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("level.dat"));
        test::write_file(path, content);
        try {
            level_dat::read(path);
            QFAIL("a damaged level.dat was read");
        } catch (const Error& e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("The world's file %1 is damaged: ").arg(path)),
                     qPrintable(e.message()));
            QVERIFY2(e.message().contains(reason), qPrintable(e.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TestLevelDat)
#include "test_level_dat.moc"
