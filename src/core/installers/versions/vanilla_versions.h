#pragma once

#include "core/base/json_io.h"
#include "core/installers/versions/game_version.h"

#include <QList>
#include <QString>

#include <optional>

namespace hy::http {
class Client;
}

// The game's own versions: the version manifest (v2) and each version's document,
// which names the server download and the Java it runs on.
namespace hy::installers::vanilla_versions {

struct Entry {
    game_version::GameVersion game; // release: type "release"; otherwise a snapshot
    QString url;                    // of the version document
    QString sha1;                   // of the version document, lowercase; empty when not given
};

struct Manifest {
    QString latest_release; // as the manifest names it (may be absent from `versions`)
    QString latest_snapshot;
    QList<Entry> versions; // newest first, as the manifest lists them
};

// The server download a version document names, and the Java to run it with.
struct ServerDownload {
    QString version; // the document's id
    QString url;
    QString sha1;                  // lowercase hex, 40 digits
    qint64 size = -1;              // -1 when the document gives none
    std::optional<int> java_major; // game_version::java_major of the document and the name
};

// The manifest's versions that can have a server: releases and snapshots. Entries of
// the old alpha and beta types, of other types, without an id or address, and those
// released before 1.2.5 (2012-03-29, the first version with a server download in the
// manifest) are left out. A manifest without a "versions" array fails as an
// unexpected form.
Manifest parse_manifest(const json_io::Json& manifest);

// The server download of a version document; none when the document has no
// downloads.server with an address and a 40-digit SHA-1.
std::optional<ServerDownload> parse_server_download(const json_io::Json& document, const QString& id,
                                                    const QDateTime& release_time = {});

// The manifest at endpoints::manifest_url(), cached for the session.
Manifest fetch_manifest(http::Client& client);

// The chosen version's server download, from its document (cached for the session);
// the document is checked against the manifest's SHA-1 first. A version without a
// server download fails with a message saying so.
ServerDownload fetch_server_download(http::Client& client, const Entry& entry);

// The manifest's entry for a version name; none when it does not list it.
std::optional<Entry> find(const Manifest& manifest, const QString& id);

} // namespace hy::installers::vanilla_versions
