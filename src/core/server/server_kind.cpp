#include "core/server/server_kind.h"

#include "core/base/i18n.h"
#include "core/base/json_io.h"

#include <QStringList>

#include <utility>

namespace hy::server_kind {

namespace {

const char* const GAME = "game_version";
const char* const LOADER = "loader";
const char* const LOADER_VERSION = "loader_version";
const char* const BUILD = "build";

// Kinds whose loader version is told as "loader X" (their numbers look like nothing
// else); the others show their version bare ("Forge 1.20.1 · 47.3.0").
bool loader_word(const QString& loader)
{
    return loader.compare(QLatin1String("fabric"), Qt::CaseInsensitive) == 0 ||
           loader.compare(QLatin1String("quilt"), Qt::CaseInsensitive) == 0;
}

// "Forge 1.20.1 · 47.3.0" for a loader, its game version and its own version.
QString with_versions(const QString& name, const QString& loader, const Versions& v)
{
    QStringList parts{v.game.isEmpty() ? name : name + QLatin1Char(' ') + v.game};
    if (!v.build.isEmpty())
        parts << i18n::tr("server_kind", "build %1").arg(v.build);
    if (!v.loader_version.isEmpty())
        parts << (loader_word(loader) ? i18n::tr("server_kind", "loader %1").arg(v.loader_version) : v.loader_version);
    return parts.join(QStringLiteral(" · "));
}

} // namespace

QString display_name(const QString& kind)
{
    static const QList<QPair<QLatin1String, QString>> names{
        {QLatin1String("vanilla"), QStringLiteral("⚡ Vanilla")},
        {QLatin1String("bmc5"), QStringLiteral("📦 Better MC 5")},
        {QLatin1String("paper"), QStringLiteral("Paper")},
        {QLatin1String("purpur"), QStringLiteral("Purpur")},
        {QLatin1String("fabric"), QStringLiteral("Fabric")},
        {QLatin1String("quilt"), QStringLiteral("Quilt")},
        {QLatin1String("forge"), QStringLiteral("Forge")},
        {QLatin1String("neoforge"), QStringLiteral("NeoForge")},
    };
    for (const auto& [k, name] : names) {
        if (kind == k)
            return name;
    }
    return kind;
}

Versions versions(const json_io::Json& entry)
{
    return {json_io::text(entry, GAME), json_io::text(entry, LOADER), json_io::text(entry, LOADER_VERSION),
            json_io::text(entry, BUILD)};
}

void set_versions(json_io::Json& entry, const Versions& v)
{
    const auto put = [&](const char* key, const QString& value) {
        if (!value.isEmpty())
            entry[key] = json_io::utf8(value);
    };
    put(GAME, v.game);
    put(LOADER, v.loader);
    put(LOADER_VERSION, v.loader_version);
    put(BUILD, v.build);
}

void set_installed(json_io::Json& entry, const QString& kind, const Versions& v)
{
    entry["kind"] = json_io::utf8(kind);
    const std::pair<const char*, QString> values[] = {
        {GAME, v.game}, {LOADER, v.loader}, {LOADER_VERSION, v.loader_version}, {BUILD, v.build}};
    for (const auto& [key, value] : values) {
        if (!value.isEmpty())
            entry[key] = json_io::utf8(value); // in its place when present
        else if (entry.is_object())
            entry.erase(key);
    }
}

QString label(const json_io::Json& entry)
{
    const QString kind = json_io::text(entry, "kind");
    const Versions v = versions(entry);
    const QString name = display_name(kind);
    // A pack names the loader it was found to carry after its own kind.
    if (!v.loader.isEmpty() && v.loader.compare(kind, Qt::CaseInsensitive) != 0)
        return name + QStringLiteral(" · ") + with_versions(v.loader, v.loader, v);
    return with_versions(name, kind, v);
}

} // namespace hy::server_kind
