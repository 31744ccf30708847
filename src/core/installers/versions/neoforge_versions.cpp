#include "core/installers/versions/neoforge_versions.h"

#include "core/base/endpoints.h"
#include "core/installers/versions/list_cache.h"
#include "core/installers/versions/maven_metadata.h"

#include <QRegularExpression>

#include <algorithm>

namespace hy::installers::neoforge_versions {

namespace {

const QString PROJECT = QStringLiteral("NeoForge");
const QString GROUP = QStringLiteral("net.neoforged");
const QString ARTIFACT = QStringLiteral("neoforge");

QString numbers(int a, int b, int c)
{
    return c == 0 ? QStringLiteral("%1.%2").arg(a).arg(b) : QStringLiteral("%1.%2.%3").arg(a).arg(b).arg(c);
}

} // namespace

std::optional<QString> game_for(const QString& version)
{
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,4})\\.(\\d{1,4})\\.(\\d{1,6})(?:\\.(\\d{1,6}))?(?:-(?:alpha|beta)(?:\\.\\d{1,6})?)?$"));
    const auto m = re.match(version);
    if (!m.hasMatch())
        return std::nullopt;
    const int first = m.captured(1).toInt();
    const int second = m.captured(2).toInt();
    const int third = m.captured(3).toInt();
    if (m.captured(4).isEmpty()) {
        if (first < 20 || first >= 26)
            return std::nullopt;
        return second == 0 ? QStringLiteral("1.%1").arg(first) : QStringLiteral("1.%1.%2").arg(first).arg(second);
    }
    if (first < 26)
        return std::nullopt;
    return numbers(first, second, third);
}

QList<Release> parse_releases(const QByteArray& xml)
{
    const maven_metadata::Metadata m = maven_metadata::parse(xml, PROJECT);
    QList<Release> out;
    for (const QString& v : m.versions) {
        if (const auto game = game_for(v))
            out.append({v, *game, !v.contains(QLatin1Char('-'))});
    }
    std::stable_sort(out.begin(), out.end(), [](const Release& a, const Release& b) {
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

QList<game_version::LoaderVersion> loader_versions(const QList<Release>& releases, const QString& game)
{
    QList<game_version::LoaderVersion> out;
    for (const Release& r : releases)
        if (r.game == game)
            out.append({r.version, r.stable, false});
    game_version::mark_recommended(out);
    return out;
}

QString metadata_url() { return maven_metadata::metadata_url(endpoints::neoforge_maven(), GROUP, ARTIFACT); }

QString installer_url(const QString& version)
{
    return maven_metadata::artifact_url(endpoints::neoforge_maven(), GROUP, ARTIFACT, version,
                                        QStringLiteral("-installer.jar"));
}

QString installer_sha1_url(const QString& version) { return installer_url(version) + QStringLiteral(".sha1"); }

QString installer_sha256_url(const QString& version) { return installer_url(version) + QStringLiteral(".sha256"); }

QList<Release> fetch_releases(http::Client& client)
{
    const QString url = metadata_url();
    return list_cache::cached_body(client, url, PROJECT, parse_releases);
}

} // namespace hy::installers::neoforge_versions
