#include "core/installers/versions/forge_versions.h"

#include "core/base/endpoints.h"
#include "core/base/i18n.h"
#include "core/installers/versions/list_cache.h"
#include "core/installers/versions/maven_metadata.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace hy::installers::forge_versions {

namespace {

using json_io::Json;

const QString PROJECT = QStringLiteral("Forge");
const QString GROUP = QStringLiteral("net.minecraftforge");
const QString ARTIFACT = QStringLiteral("forge");

QString text_of(const Json& v)
{
    return v.is_string() ? QString::fromStdString(v.get<std::string>()).trimmed() : QString();
}

// Does a build's version match the promoted one? Old builds carry the game version
// after their own ("10.13.4.1614-1.7.10" is promoted as "10.13.4.1614").
bool is_promoted(const QString& version, const QString& promoted)
{
    return !promoted.isEmpty() && (version == promoted || version.startsWith(promoted + QLatin1Char('-')));
}

} // namespace

QList<Promotion> parse_promotions(const Json& body)
{
    if (!json_io::has(body, "promos") || !body["promos"].is_object())
        list_cache::fail_unexpected(PROJECT, i18n::tr("forge_versions", "no list of promoted builds"));
    static const QRegularExpression key_re(QStringLiteral("^(.+)-(recommended|latest)$"));
    std::map<QString, Promotion> by_game;
    for (const auto& [key, value] : body["promos"].items()) {
        const auto m = key_re.match(QString::fromStdString(key));
        const QString version = text_of(value);
        if (!m.hasMatch() || version.isEmpty())
            continue;
        Promotion& p = by_game[m.captured(1)];
        p.game = m.captured(1);
        (m.captured(2) == QLatin1String("recommended") ? p.recommended : p.latest) = version;
    }
    QList<Promotion> out;
    for (const auto& [game, p] : by_game)
        out.append(p);
    std::stable_sort(out.begin(), out.end(), [](const Promotion& a, const Promotion& b) {
        return game_version::compare_ids(a.game, b.game) > 0;
    });
    return out;
}

QList<Release> parse_releases(const QByteArray& xml)
{
    const maven_metadata::Metadata m = maven_metadata::parse(xml, PROJECT);
    QList<Release> out;
    for (const QString& name : m.versions) {
        const qsizetype dash = name.indexOf(QLatin1Char('-'));
        if (dash <= 0 || dash == name.size() - 1)
            continue;
        out.append({name.left(dash), name.mid(dash + 1), name});
    }
    std::stable_sort(out.begin(), out.end(), [](const Release& a, const Release& b) {
        if (const int c = game_version::compare_ids(a.game, b.game); c != 0)
            return c > 0;
        return game_version::compare_ids(a.version, b.version) > 0;
    });
    return out;
}

QList<game_version::GameVersion> game_versions(const QList<Release>& releases)
{
    QList<game_version::GameVersion> out;
    for (const Release& r : releases)
        out.append({r.game, game_version::is_release_id(r.game), {}});
    game_version::sort_newest_first(out);
    return out;
}

QList<game_version::LoaderVersion> loader_versions(const QList<Release>& releases, const QList<Promotion>& promotions,
                                                   const QString& game)
{
    Promotion promo;
    for (const Promotion& p : promotions)
        if (p.game == game)
            promo = p;
    QList<game_version::LoaderVersion> out;
    for (const Release& r : releases) {
        if (r.game == game)
            out.append({r.version, is_promoted(r.version, promo.recommended), false});
    }
    game_version::mark_recommended(out);
    if (std::none_of(out.begin(), out.end(), [](const auto& v) { return v.stable; })) {
        for (auto& v : out) {
            if (is_promoted(v.version, promo.latest)) {
                for (auto& w : out)
                    w.recommended = false;
                v.recommended = true;
                break;
            }
        }
    }
    return out;
}

std::optional<QString> maven_version(const QList<Release>& releases, const QString& game, const QString& version)
{
    for (const Release& r : releases)
        if (r.game == game && r.version == version)
            return r.maven_version;
    return std::nullopt;
}

QString metadata_url() { return maven_metadata::metadata_url(endpoints::forge_maven(), GROUP, ARTIFACT); }

QString installer_url(const QString& maven_version)
{
    return maven_metadata::artifact_url(endpoints::forge_maven(), GROUP, ARTIFACT, maven_version,
                                        QStringLiteral("-installer.jar"));
}

QList<Promotion> fetch_promotions(http::Client& client)
{
    const QString url = endpoints::forge_promotions_url();
    return list_cache::cached_json(client, url, PROJECT, parse_promotions);
}

QList<Release> fetch_releases(http::Client& client)
{
    const QString url = metadata_url();
    return list_cache::cached_body(client, url, PROJECT, parse_releases);
}

} // namespace hy::installers::forge_versions
