#include "core/version_change/jar_version.h"

#include "core/archive/archive.h"
#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/base/json_bounds.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <climits>

namespace hy::jar_version {

namespace {

const QString VERSION_JSON = QStringLiteral("version.json");
const QString VERSIONS_LIST = QStringLiteral("META-INF/versions.list");
constexpr qint64 MAX_SMALL_BYTES = 1024 * 1024;

std::optional<JarVersion> from_json(const QByteArray& text)
{
    nlohmann::ordered_json doc;
    try {
        doc = json_bounds::parse(text.constData(), text.constData() + text.size());
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!doc.is_object())
        return std::nullopt;
    JarVersion v;
    const auto whole = [&](const char* key) -> std::optional<int> {
        const auto it = doc.find(key);
        if (it == doc.end() || !it->is_number_integer())
            return std::nullopt;
        const auto n = it->get<long long>();
        if (n < 0 || n > INT_MAX)
            return std::nullopt;
        return int(n);
    };
    v.world_version = whole("world_version");
    v.java_major = whole("java_version");
    if (const auto it = doc.find("id"); it != doc.end() && it->is_string())
        v.id = QString::fromStdString(it->get<std::string>());
    return v;
}

// The first entry of a versions.list: its game version and the inner jar's path below
// META-INF/versions/ (kept inside that folder).
struct Listed {
    QString id;
    QString path;
};
std::optional<Listed> first_listed(const QByteArray& list)
{
    for (const QByteArray& line : list.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split('\t');
        if (fields.size() != 3)
            continue;
        const QString path = archive::_confined_name(QString::fromUtf8(fields[2]));
        if (path.isEmpty())
            continue;
        return Listed{QString::fromUtf8(fields[1]), path};
    }
    return std::nullopt;
}

std::optional<JarVersion> from_inner_bytes(const QByteArray& jar)
{
    QTemporaryFile tmp(QDir::temp().filePath(QStringLiteral("hearthyard-inner-XXXXXX.jar")));
    if (!tmp.open() || tmp.write(jar) != jar.size() || !tmp.flush())
        throw Error(i18n::tr("jar_version", "Cannot write the temporary file %1: %2")
                        .arg(QDir::toNativeSeparators(tmp.fileName()), tmp.errorString()));
    const auto found = archive::read_entries(tmp.fileName(), {VERSION_JSON}, MAX_SMALL_BYTES);
    return found.contains(VERSION_JSON) ? from_json(found[VERSION_JSON]) : std::nullopt;
}

} // namespace

std::optional<JarVersion> read(const QString& jar_path, const QString& unpacked_dir)
{
    const auto outer = archive::read_entries(jar_path, {VERSION_JSON, VERSIONS_LIST}, MAX_SMALL_BYTES);
    if (outer.contains(VERSION_JSON))
        if (auto v = from_json(outer[VERSION_JSON]); v && v->world_version)
            return v;
    const std::optional<Listed> listed =
        outer.contains(VERSIONS_LIST) ? first_listed(outer[VERSIONS_LIST]) : std::nullopt;
    std::optional<JarVersion> inner;
    if (listed) {
        const QString name = QStringLiteral("META-INF/versions/") + listed->path;
        const auto bytes = archive::read_entries(jar_path, {name}, MAX_INNER_JAR_BYTES);
        if (bytes.contains(name))
            inner = from_inner_bytes(bytes[name]);
        else if (!unpacked_dir.isEmpty()) {
            const QString unpacked = QDir(unpacked_dir).filePath(listed->path);
            if (QFileInfo(unpacked).isFile()) {
                const auto found = archive::read_entries(unpacked, {VERSION_JSON}, MAX_SMALL_BYTES);
                if (found.contains(VERSION_JSON))
                    inner = from_json(found[VERSION_JSON]);
            }
        }
    }
    if (!inner && outer.contains(VERSION_JSON))
        inner = from_json(outer[VERSION_JSON]); // the outer one without a world version
    if (!inner && listed)
        inner = JarVersion{};
    if (inner && inner->id.isEmpty() && listed)
        inner->id = listed->id;
    return inner;
}

} // namespace hy::jar_version
