#include "core/installers/kinds.h"

#include "core/base/i18n.h"

#include <algorithm>

namespace hy::installers::kinds {

QList<Kind> all()
{
    // Quilt, Forge and NeoForge become installable once their installers are in.
    return {
        {QStringLiteral("vanilla"), QStringLiteral("Vanilla"), i18n::tr("kinds", "The official server, no mods"), true,
         false},
        {QStringLiteral("paper"), QStringLiteral("Paper"), i18n::tr("kinds", "Plugins (Bukkit/Spigot/Paper)"), true,
         false},
        {QStringLiteral("purpur"), QStringLiteral("Purpur"), i18n::tr("kinds", "Plugins, with more settings (Paper)"),
         true, false},
        {QStringLiteral("fabric"), QStringLiteral("Fabric"), i18n::tr("kinds", "Mods (Fabric)"), true, true},
        {QStringLiteral("quilt"), QStringLiteral("Quilt"), i18n::tr("kinds", "Mods (Quilt and most Fabric mods)"),
         false, true},
        {QStringLiteral("forge"), QStringLiteral("Forge"), i18n::tr("kinds", "Mods (Forge)"), false, true},
        {QStringLiteral("neoforge"), QStringLiteral("NeoForge"), i18n::tr("kinds", "Mods (NeoForge)"), false, true},
        {QStringLiteral("modpack"), i18n::tr("kinds", "Modpack ZIP"),
         i18n::tr("kinds", "A server pack (.zip) you already have"), true, false, false},
    };
}

QList<Kind> offered()
{
    QList<Kind> kinds = all();
    kinds.removeIf([](const Kind& k) { return !k.installable; });
    return kinds;
}

std::optional<Kind> find(const QString& id)
{
    const QList<Kind> kinds = all();
    const auto it = std::find_if(kinds.begin(), kinds.end(), [&](const Kind& k) { return k.id == id; });
    if (it == kinds.end())
        return std::nullopt;
    return *it;
}

bool is_download(const QString& id)
{
    const auto kind = find(id);
    return kind && kind->installable && kind->download;
}

} // namespace hy::installers::kinds
