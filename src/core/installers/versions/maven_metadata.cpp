#include "core/installers/versions/maven_metadata.h"

#include "core/base/i18n.h"
#include "core/installers/versions/list_cache.h"

#include <QUrl>
#include <QXmlStreamReader>

namespace hy::installers::maven_metadata {

namespace {

QString group_path(const QString& group) { return QString(group).replace(QLatin1Char('.'), QLatin1Char('/')); }

QString encoded(const QString& part) { return QString::fromLatin1(QUrl::toPercentEncoding(part, "+")); }

} // namespace

Metadata parse(const QByteArray& xml, const QString& project)
{
    Metadata m;
    QXmlStreamReader r(xml);
    if (!r.readNextStartElement() || r.name() != QLatin1String("metadata")) {
        list_cache::fail_unexpected(
            project, r.hasError() ? r.errorString() : i18n::tr("maven_metadata", "not a maven-metadata document"));
    }
    QStringList path{QStringLiteral("metadata")};
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::StartElement) {
            path.append(r.name().toString());
            const QString where = path.join(QLatin1Char('/'));
            if (where == QLatin1String("metadata/versioning/versions/version") ||
                where == QLatin1String("metadata/versioning/latest") ||
                where == QLatin1String("metadata/versioning/release")) {
                const QString text = r.readElementText().trimmed();
                path.removeLast();
                if (where.endsWith(QLatin1String("/version"))) {
                    if (!text.isEmpty())
                        m.versions.append(text);
                } else if (where.endsWith(QLatin1String("/latest"))) {
                    m.latest = text;
                } else {
                    m.release = text;
                }
            }
        } else if (token == QXmlStreamReader::EndElement) {
            path.removeLast();
        }
    }
    if (r.hasError())
        list_cache::fail_unexpected(project, r.errorString());
    return m;
}

QString artifact_url(const QString& repository, const QString& group, const QString& artifact, const QString& version,
                     const QString& tail)
{
    return QStringLiteral("%1/%2/%3/%4/%3-%4%5").arg(repository, group_path(group), artifact, encoded(version), tail);
}

QString metadata_url(const QString& repository, const QString& group, const QString& artifact)
{
    return QStringLiteral("%1/%2/%3/maven-metadata.xml").arg(repository, group_path(group), artifact);
}

} // namespace hy::installers::maven_metadata
