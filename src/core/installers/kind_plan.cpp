#include "core/installers/kind_plan.h"

#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/installers/java_runtime.h"
#include "core/installers/versions/fabric_versions.h"
#include "core/installers/versions/paper_versions.h"
#include "core/installers/versions/purpur_versions.h"
#include "core/installers/versions/vanilla_versions.h"
#include "core/net/http.h"

#include <algorithm>

namespace hy::installers::kind_plan {

namespace gv = game_version;

namespace {

// The Java of a game version: the hint (a project's own minimum) or the table, else
// the game's version document; the default when none of them tells.
int java_for(http::Client& client, const QString& game, std::optional<int> hint)
{
    if (const auto major = gv::java_major(game, hint))
        return *major;
    const auto manifest = vanilla_versions::fetch_manifest(client);
    if (const auto entry = vanilla_versions::find(manifest, game)) {
        const auto download = vanilla_versions::fetch_server_download(client, *entry);
        if (download.java_major)
            return *download.java_major;
    }
    return java_runtime::DEFAULT_MAJOR;
}

QString newest_release_id(const QList<gv::GameVersion>& versions, const QString& project)
{
    const qsizetype i = newest_release(versions);
    if (i < 0)
        throw Error(i18n::tr("kind_plan", "%1 lists no game versions").arg(project));
    return versions[i].id;
}

void require_listed(const QList<gv::GameVersion>& versions, const QString& game, const QString& project)
{
    if (std::none_of(versions.begin(), versions.end(), [&](const gv::GameVersion& v) { return v.id == game; }))
        throw Error(i18n::tr("kind_plan", "%1 has no server for Minecraft %2").arg(project, game));
}

} // namespace

QList<gv::GameVersion> game_versions(http::Client& client, const QString& kind)
{
    if (kind == QLatin1String("vanilla")) {
        QList<gv::GameVersion> out;
        for (const auto& entry : vanilla_versions::fetch_manifest(client).versions)
            out << entry.game;
        return out;
    }
    if (kind == QLatin1String("paper")) {
        QList<gv::GameVersion> out;
        for (const auto& v : paper_versions::fetch_versions(client))
            out << v.game;
        return out;
    }
    if (kind == QLatin1String("purpur"))
        return purpur_versions::fetch_versions(client);
    if (kind == QLatin1String("fabric"))
        return fabric_versions::fetch_game_versions(client);
    throw Error(i18n::tr("kind_plan", "No versions can be listed for servers of the kind '%1'").arg(kind));
}

QList<gv::LoaderVersion> loader_versions(http::Client& client, const QString& kind, const QString& game)
{
    if (kind == QLatin1String("fabric"))
        return fabric_versions::fetch_loader_versions(client, game);
    return {};
}

qsizetype newest_release(const QList<gv::GameVersion>& versions)
{
    if (versions.isEmpty())
        return -1;
    const auto it = std::find_if(versions.begin(), versions.end(), [](const gv::GameVersion& v) { return v.release; });
    return it == versions.end() ? 0 : it - versions.begin();
}

paper::Build paper_build(http::Client& client, const std::optional<QString>& game, std::optional<int> build)
{
    const QList<paper_versions::Version> versions = paper_versions::fetch_versions(client);
    QList<gv::GameVersion> games;
    for (const auto& v : versions)
        games << v.game;
    const QString id = game && !game->isEmpty() ? *game : newest_release_id(games, QStringLiteral("Paper"));
    require_listed(games, id, QStringLiteral("Paper"));
    const auto version = std::find_if(versions.begin(), versions.end(),
                                      [&](const paper_versions::Version& v) { return v.game.id == id; });

    paper_versions::Build chosen;
    if (build) {
        chosen = paper_versions::fetch_build(client, id, *build);
    } else {
        const auto recommended = paper_versions::recommended(paper_versions::fetch_builds(client, id));
        if (!recommended)
            throw Error(i18n::tr("kind_plan", "Paper has no build for Minecraft %1 yet").arg(id));
        chosen = *recommended;
    }
    paper::Build out;
    out.game_version = id;
    out.build = chosen.id;
    out.url = chosen.url;
    out.file_name = chosen.name;
    out.sha256 = chosen.sha256;
    if (chosen.size > 0)
        out.size = chosen.size;
    const int minimum = version->java_minimum;
    out.java_major = java_for(client, id, minimum > 0 ? std::optional<int>(minimum) : std::nullopt);
    return out;
}

purpur::Build purpur_build(http::Client& client, const std::optional<QString>& game, const QString& build)
{
    const QList<gv::GameVersion> games = purpur_versions::fetch_versions(client);
    const QString id = game && !game->isEmpty() ? *game : newest_release_id(games, QStringLiteral("Purpur"));
    require_listed(games, id, QStringLiteral("Purpur"));
    const purpur_versions::Build chosen = purpur_versions::fetch_build(client, id, build);
    purpur::Build out;
    out.game_version = id;
    out.build = chosen.build;
    out.url = chosen.download_url;
    out.md5 = chosen.md5;
    out.java_major = java_for(client, id, std::nullopt);
    return out;
}

fabric::Build fabric_build(http::Client& client, const std::optional<QString>& game,
                           const std::optional<QString>& loader)
{
    const QList<gv::GameVersion> games = fabric_versions::fetch_game_versions(client);
    const QString id = game && !game->isEmpty() ? *game : newest_release_id(games, QStringLiteral("Fabric"));
    require_listed(games, id, QStringLiteral("Fabric"));

    QString loader_id;
    if (loader && !loader->isEmpty()) {
        loader_id = *loader;
    } else {
        const auto loaders = fabric_versions::fetch_loader_versions(client, id);
        const qsizetype i = gv::recommended_index(loaders);
        if (i < 0)
            throw Error(i18n::tr("kind_plan", "Fabric has no loader for Minecraft %1").arg(id));
        loader_id = loaders[i].version;
    }
    const auto installers = fabric_versions::fetch_installer_versions(client);
    const qsizetype i = gv::recommended_index(installers);
    if (i < 0)
        throw Error(i18n::tr("kind_plan", "Fabric lists no server installer"));

    fabric::Build out;
    out.game_version = id;
    out.loader_version = loader_id;
    out.installer_version = installers[i].version;
    out.launcher_url = fabric_versions::server_jar_url(id, loader_id, out.installer_version);
    return out;
}

void resolve(http::Client& client, InstallParams& params)
{
    if (params.kind == QLatin1String("paper") && !params.paper)
        params.paper = paper_build(client, params.mc_version);
    else if (params.kind == QLatin1String("purpur") && !params.purpur)
        params.purpur = purpur_build(client, params.mc_version);
    else if (params.kind == QLatin1String("fabric") && !params.fabric)
        params.fabric = fabric_build(client, params.mc_version, params.loader_version);
}

} // namespace hy::installers::kind_plan
