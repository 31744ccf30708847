#pragma once

// The version lists of Paper, Purpur and Fabric (version_routes) with downloads that
// can be installed: Paper's and Purpur's 1.21.4 builds point at jars served here with
// their real checksums, and Fabric's server launcher for 1.21.4 with its recommended
// loader and installer is served as the meta service builds it. The game's own
// server.jar comes from the version manifest of whoever serves it (the outside world).

#include "fakes/http_fake.h"

#include <QStringList>

namespace hy::test {

struct KindDownloads {
    QStringList env;      // "HEARTHYARD_…=value" for the Paper, Purpur and Fabric services
    int paper_build = 0;  // the build a Paper 1.21.4 installation picks
    QString purpur_build; // Purpur's latest build of 1.21.4
    QString fabric_loader;
};

KindDownloads serve_kind_downloads(HttpFake& fake);

} // namespace hy::test
