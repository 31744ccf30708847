// The outside services of the application on 127.0.0.1 (the version lists of every
// kind of server among them), for trial runs by hand (see
// scripts/trial.sh): prints the environment settings that point the application at
// them, then serves until it is ended.
//
//   hy_trial_services [--env-file FILE] [--slow-jar SECONDS]
//
// With --slow-jar, server.jar takes about that long to download, so that an
// installation can be watched (or its window closed) while it runs.

#include "fakes/http_fake.h"
#include "fakes/kind_downloads.h"
#include "fakes/outside_world.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QString env_file;
    int slow_jar_s = 0;
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--env-file") == 0)
            env_file = QString::fromLocal8Bit(argv[i + 1]);
        if (qstrcmp(argv[i], "--slow-jar") == 0)
            slow_jar_s = QByteArray(argv[i + 1]).toInt();
    }

    hy::test::HttpFake fake;
    const auto world =
        hy::test::serve_outside_world(fake, QStringLiteral(HY_FAKE_SERVER_PATH), QStringLiteral(HY_SLEEPER_PATH));
    if (slow_jar_s > 0) {
        const QString route = QStringLiteral("/data/server.jar");
        const QByteArray jar = world.server_jar;
        hy::test::HttpFake::Body slow{jar};
        slow.piece = 1;
        slow.pause = std::chrono::milliseconds(slow_jar_s * 1000 / std::max<qsizetype>(jar.size(), 1) + 1);
        fake.body(route, slow);
    }
    // Paper, Purpur and Fabric beside the game's own versions, for the create wizard.
    const auto kinds = hy::test::serve_kind_downloads(fake);
    QByteArray env;
    for (const QString& kv : world.env + kinds.env)
        env += "export " + kv.toUtf8() + "\n";
    if (!env_file.isEmpty()) {
        QFile f(env_file);
        if (!f.open(QIODevice::WriteOnly) || f.write(env) != env.size())
            qFatal("cannot write %s", qPrintable(env_file));
    }
    std::fputs(env.constData(), stdout);
    std::fflush(stdout);
    return app.exec(); // ended by a signal; nothing to clean up
}
