#include "core/version_change/level_dat.h"

#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/server/server_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zlib.h>

#include <functional>

namespace hy::level_dat {

namespace {

// NBT tag types.
enum Tag : quint8 {
    End = 0,
    Byte = 1,
    Short = 2,
    Int = 3,
    Long = 4,
    Float = 5,
    Double = 6,
    ByteArray = 7,
    String = 8,
    List = 9,
    Compound = 10,
    IntArray = 11,
    LongArray = 12,
};

// Thrown inside the reader with the reason; read() puts the file's name before it.
struct Damaged {
    QString reason;
};

constexpr int MB = 1024 * 1024;

QByteArray gunzip(const QByteArray& in)
{
    z_stream zs{};
    // 15 + 32: the window of any zlib or gzip stream, its header found by the library.
    if (inflateInit2(&zs, 15 + 32) != Z_OK)
        throw Damaged{i18n::tr("level_dat", "its compressed data cannot be unpacked")};
    QByteArray out;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    zs.avail_in = uInt(in.size());
    int rc = Z_OK;
    char buf[65536];
    while (rc != Z_STREAM_END) {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        const qint64 got = qint64(sizeof buf) - zs.avail_out;
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&zs);
            throw Damaged{i18n::tr("level_dat", "its compressed data is cut short or damaged")};
        }
        if (out.size() + got > MAX_UNPACKED_BYTES) {
            inflateEnd(&zs);
            throw Damaged{i18n::tr("level_dat", "it unpacks to more than %1 MB").arg(MAX_UNPACKED_BYTES / MB)};
        }
        out.append(buf, got);
        if (rc == Z_OK && got == 0 && zs.avail_in == 0) {
            inflateEnd(&zs);
            throw Damaged{i18n::tr("level_dat", "its compressed data is cut short or damaged")};
        }
    }
    inflateEnd(&zs);
    return out;
}

// A reader over NBT bytes that checks every length against what is left.
class Reader {
public:
    explicit Reader(const QByteArray& data) : m_data(data) {}

    quint8 u8() { return quint8(*take(1)); }
    qint32 i32()
    {
        const auto* p = reinterpret_cast<const quint8*>(take(4));
        return qint32(quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]));
    }
    QString string()
    {
        const auto* p = reinterpret_cast<const quint8*>(take(2));
        const int n = p[0] << 8 | p[1];
        return QString::fromUtf8(take(n), n);
    }

    // Passes over the payload of a tag of `type`, nested `depth` levels deep.
    void skip(quint8 type, int depth)
    {
        switch (type) {
        case Byte: take(1); return;
        case Short: take(2); return;
        case Int:
        case Float: take(4); return;
        case Long:
        case Double: take(8); return;
        case ByteArray: take_array(1); return;
        case IntArray: take_array(4); return;
        case LongArray: take_array(8); return;
        case String: string(); return;
        case List: {
            enter(depth);
            const quint8 element = u8();
            const qint32 n = i32();
            if (n < 0)
                throw out_of_bounds(n);
            if (n == 0)
                return;
            if (element == End || element > LongArray)
                throw unknown(element);
            // Every element takes at least this many bytes: a count the rest cannot hold
            // is refused before any element is read.
            static constexpr int least[] = {0, 1, 2, 4, 8, 4, 8, 4, 2, 5, 1, 4, 4};
            if (qint64(n) * least[element] > left())
                throw out_of_bounds(n);
            for (qint32 i = 0; i < n; ++i)
                skip(element, depth + 1);
            return;
        }
        case Compound: compound(depth, [](quint8, const QString&) { return false; }); return;
        default: throw unknown(type);
        }
    }

    // Walks a compound's members, nested `depth` levels deep. `use(type, name)` reads
    // the member's payload itself and returns true, or returns false to have it skipped.
    void compound(int depth, const std::function<bool(quint8, const QString&)>& use)
    {
        enter(depth);
        for (;;) {
            const quint8 type = u8();
            if (type == End)
                return;
            if (type > LongArray)
                throw unknown(type);
            const QString name = string();
            if (!use(type, name))
                skip(type, depth + 1);
        }
    }

private:
    qint64 left() const { return m_data.size() - m_pos; }

    const char* take(qint64 n)
    {
        if (n > left())
            throw Damaged{i18n::tr("level_dat", "it ends in the middle of its data")};
        const char* p = m_data.constData() + m_pos;
        m_pos += n;
        return p;
    }

    void take_array(int element_size)
    {
        const qint32 n = i32();
        if (n < 0 || qint64(n) * element_size > left())
            throw out_of_bounds(n);
        take(qint64(n) * element_size);
    }

    static void enter(int depth)
    {
        if (depth > MAX_DEPTH)
            throw Damaged{i18n::tr("level_dat", "its data is nested more than %1 levels deep").arg(MAX_DEPTH)};
    }
    static Damaged out_of_bounds(qint64 n)
    {
        return {i18n::tr("level_dat", "it declares a length of %1, which its data cannot hold").arg(n)};
    }
    static Damaged unknown(quint8 type)
    {
        return {i18n::tr("level_dat", "it holds a tag of unknown type %1").arg(int(type))};
    }

    const QByteArray& m_data;
    qint64 m_pos = 0;
};

Damaged wrong_type(const char* name)
{
    return {i18n::tr("level_dat", "its entry %1 has the wrong type").arg(QLatin1String(name))};
}

WorldVersion parse_nbt(const QByteArray& nbt)
{
    Reader r(nbt);
    if (r.u8() != Compound)
        throw Damaged{i18n::tr("level_dat", "it does not begin with a compound tag")};
    r.string(); // the root's name, empty in level.dat
    WorldVersion found;
    r.compound(1, [&](quint8 type, const QString& name) {
        if (name != QLatin1String("Data"))
            return false;
        if (type != Compound)
            throw wrong_type("Data");
        r.compound(2, [&](quint8 t, const QString& n) {
            if (n == QLatin1String("DataVersion")) {
                if (t != Int)
                    throw wrong_type("DataVersion");
                found.data_version = r.i32();
                return true;
            }
            if (n != QLatin1String("Version"))
                return false;
            if (t != Compound)
                throw wrong_type("Version");
            r.compound(3, [&](quint8 vt, const QString& vn) {
                if (vn != QLatin1String("Name"))
                    return false;
                if (vt != String)
                    throw wrong_type("Name");
                found.name = r.string();
                return true;
            });
            return true;
        });
        return true;
    });
    return found;
}

Error damaged(const QString& source, const QString& reason)
{
    return Error(
        i18n::tr("level_dat", "The world's file %1 is damaged: %2.").arg(QDir::toNativeSeparators(source), reason));
}

} // namespace

WorldVersion parse(const QByteArray& content, const QString& source)
{
    try {
        if (content.startsWith("\x1f\x8b"))
            return parse_nbt(gunzip(content));
        if (content.startsWith(char(Compound)))
            return parse_nbt(content);
        throw Damaged{i18n::tr("level_dat", "it is not a gzip-compressed NBT file")};
    } catch (const Damaged& d) {
        throw damaged(source, d.reason);
    }
}

WorldVersion read(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(i18n::tr("level_dat", "Cannot read %1: %2").arg(QDir::toNativeSeparators(path), f.errorString()));
    if (f.size() > MAX_FILE_BYTES)
        throw damaged(path, i18n::tr("level_dat", "it is larger than %1 MB").arg(MAX_FILE_BYTES / MB));
    const QByteArray content = f.read(MAX_FILE_BYTES + 1);
    if (content.size() > MAX_FILE_BYTES)
        throw damaged(path, i18n::tr("level_dat", "it is larger than %1 MB").arg(MAX_FILE_BYTES / MB));
    return parse(content, path);
}

std::optional<WorldVersion> read_server_world(const QString& server_dir)
{
    const QString path = QDir(server_folder::world_paths(server_dir).overworld).filePath(QStringLiteral("level.dat"));
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return read(path);
}

} // namespace hy::level_dat
