#pragma once

// The runtime download as the binary API serves it, on the HTTP fake: the API address
// redirects to a release file whose name ends with the archive type, which redirects
// again to a storage address with a query (whose path does not end so). The checksum
// file lies next to the release file, as <release file>.sha256.txt.

#include "core/platform/platform_profile.h"
#include "fakes/http_fake.h"

#include <QByteArray>
#include <QString>

namespace hy::test {

enum class Checksum { Good, Wrong, Missing, AtFinalAddress };

struct RuntimeServing {
    Checksum checksum = Checksum::Good;
    HttpFake::Framing framing = HttpFake::Framing::Length;
    bool gzip = false; // gzip-encoded, so the body delivered is longer than announced
};

struct RuntimeRoutes {
    QString api_path;     // what jre_url() asks for, without its query
    QString release_path; // the release file (first redirect)
    QString storage_path; // the final address's path
    qint64 announced = 0; // the content length announced, 0 for none
};

// Serves `archive` for feature version `major`; HEARTHYARD_ADOPTIUM_API must name the
// fake's base(). With Checksum::AtFinalAddress the checksum file sits next to the
// storage address only, where a client must not look.
RuntimeRoutes serve_runtime(HttpFake& fake, const platform::PlatformProfile& profile, int major,
                            const QByteArray& archive, const RuntimeServing& how = {});

} // namespace hy::test
