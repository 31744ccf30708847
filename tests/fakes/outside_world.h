#pragma once

// Every outside service of the application on one HTTP fake: the version manifest
// (newest release 1.21.4, and 26.1 which needs Java 25), the version documents with
// server.jar and its SHA-1, Java runtimes 8, 17, 21 and 25 whose java is a program of
// the caller's choice (the fake game server, as a rule), the public-address echo
// (203.0.113.7 at the root and at /ip), and the Playit agent's release with its digest
// and a dashboard page.

#include "fakes/http_fake.h"

#include <QString>
#include <QStringList>

namespace hy::test {

struct OutsideWorld {
    QStringList env;        // "HEARTHYARD_…=value" settings that point the application here
    QString public_address; // what the echo services answer
    QString release;        // the newest release's id
    QByteArray server_jar;  // the body served as server.jar
};

OutsideWorld serve_outside_world(HttpFake& fake, const QString& java_program, const QString& playit_program);

// Puts every setting of `world.env` into this process's environment.
void apply_env(const OutsideWorld& world);

} // namespace hy::test
