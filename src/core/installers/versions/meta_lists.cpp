#include "core/installers/versions/meta_lists.h"

#include "core/base/i18n.h"
#include "core/installers/versions/list_cache.h"

#include <QUrl>

namespace hy::installers::meta_lists {

using json_io::Json;

QList<game_version::GameVersion> game_versions(const Json& body, const QString& project)
{
    if (!body.is_array())
        list_cache::fail_unexpected(project, i18n::tr("meta_lists", "no list of game versions"));
    QList<game_version::GameVersion> out;
    for (const Json& e : body) {
        const QString id = json_io::text(e, "version").trimmed();
        if (!id.isEmpty())
            out.append({id, json_io::boolean(e, "stable", false), {}});
    }
    return out;
}

QList<game_version::LoaderVersion> loader_versions(const Json& body, const QString& project, const char* member,
                                                   Stability stability)
{
    if (!body.is_array())
        list_cache::fail_unexpected(project, i18n::tr("meta_lists", "no list of loader versions"));
    QList<game_version::LoaderVersion> out;
    for (const Json& e : body) {
        const Json& entry = member ? (json_io::has(e, member) ? e[member] : Json()) : e;
        game_version::LoaderVersion v;
        v.version = json_io::text(entry, "version").trimmed();
        if (v.version.isEmpty())
            continue;
        v.stable = stability == Stability::Flag ? json_io::boolean(entry, "stable", false)
                                                : !v.version.contains(QLatin1Char('-'));
        out.append(v);
    }
    game_version::mark_recommended(out);
    return out;
}

QString path_part(const QString& s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); }

} // namespace hy::installers::meta_lists
