#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A maven repository's maven-metadata.xml (<metadata><versioning> with <latest>,
// <release> and <versions><version>…), and the addresses of an artifact's files.
namespace hy::installers::maven_metadata {

struct Metadata {
    QString latest;
    QString release;
    QStringList versions; // as listed (repositories list them oldest first)
};

// Reads the document; a body that is not XML, or whose root is not <metadata>, fails
// through list_cache::fail_unexpected naming `project`. Empty <version> elements are
// skipped.
Metadata parse(const QByteArray& xml, const QString& project);

// "<repository>/<group as a path>/<artifact>/<version>/<artifact>-<version><tail>",
// e.g. tail "-installer.jar", and the same with ".sha1" or ".sha256" after it for the
// checksum files published beside it.
QString artifact_url(const QString& repository, const QString& group, const QString& artifact, const QString& version,
                     const QString& tail);

// "<repository>/<group as a path>/<artifact>/maven-metadata.xml".
QString metadata_url(const QString& repository, const QString& group, const QString& artifact);

} // namespace hy::installers::maven_metadata
