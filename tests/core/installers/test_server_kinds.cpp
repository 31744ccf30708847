// The Paper, Purpur and Fabric installers (and vanilla of an older version) against the
// HTTP fake: the folder each one leaves and its reports, and the downloads each
// refuses, leaving nothing to start.

#include "core/installers/fabric.h"
#include "core/installers/paper.h"
#include "core/installers/purpur.h"
#include "core/installers/vanilla.h"
#include "core/net/http.h"
#include "fakes/archive_builder.h"
#include "fakes/http_fake.h"
#include "fakes/runtime_routes.h"
#include "installer_fixture.h"
#include "support/test_support.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace hy;
using namespace hy::installers;
using hy::test::failure_of;
using hy::test::HttpFake;
using hy::test::report_line;

namespace {

constexpr qint64 C = http::CHUNK_SIZE;
const QString MANIFEST = QStringLiteral("/mc/game/version_manifest.json");
const QString GAME_DOC = QStringLiteral("/v1/packages/1.21.4.json");
const QString GAME_JAR = QStringLiteral("/v1/objects/server.jar");
const QString OLD_DOC = QStringLiteral("/v1/packages/1.16.5.json");
const QString OLD_JAR = QStringLiteral("/v1/objects/1b557e7b033b583cd9f66746b7a9ab1ec1673ced/server.jar");
const QString PAPER_JAR = QStringLiteral("/v1/objects/4b011f5adb5f6c72007686a223174fce82f31aeb/paper-1.21.4-231.jar");
const QString PURPUR_JAR = QStringLiteral("/v2/purpur/1.21.4/2416/download");
const QString LAUNCHER = QStringLiteral("/v2/versions/loader/1.21.4/0.16.9/1.0.1/server/jar");

QString hex(const QByteArray& data, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, algorithm).toHex());
}

// A server launcher jar as the Fabric meta service builds it: the launcher's classes
// with an install.properties at the top that names the versions it installs.
QByteArray launcher_jar(const QByteArray& properties)
{
    QList<test::ArchiveEntry> entries{{test::ArchiveEntry::File,
                                       "META-INF/MANIFEST.MF",
                                       "Manifest-Version: 1.0\r\nMain-Class: net.fabricmc.installer.ServerLauncher\r\n",
                                       {},
                                       0644},
                                      {test::ArchiveEntry::File,
                                       "net/fabricmc/installer/ServerLauncher.class",
                                       HttpFake::pattern(0, 3000),
                                       {},
                                       0644}};
    if (!properties.isEmpty())
        entries.append({test::ArchiveEntry::File, "install.properties", properties, {}, 0644});
    return test::build_archive(test::ArchiveFormat::Zip, entries);
}

QByteArray install_properties(const QByteArray& game, const QByteArray& loader)
{
    return "#Sun Dec 01 12:00:00 UTC 2024\r\nfabric-loader-version=" + loader + "\r\ngame-version=" + game + "\r\n";
}

// What an installation of each kind is given, served on the fake as it is described.
struct Served {
    paper::Build paper;
    purpur::Build purpur;
    fabric::Build fabric;
    QByteArray paper_jar = HttpFake::pattern(5, 2 * C + 300);
    QByteArray purpur_jar = HttpFake::pattern(9, C + 70);
    QByteArray game_jar = HttpFake::pattern(3, C + 10);
    QByteArray old_jar = HttpFake::pattern(11, 3 * C);
    QByteArray launcher = launcher_jar(install_properties("1.21.4", "0.16.9"));
};

} // namespace

class TestServerKinds : public QObject {
    Q_OBJECT

    HttpFake m_fake;
    QTemporaryDir m_root;
    int m_count = 0;

    QString new_server_dir() { return m_root.filePath(QStringLiteral("servers/k%1").arg(++m_count)); }

    // Serves every kind's downloads, the game's manifest with 1.21.4 (whose document
    // asks for Java `game_java`) and 1.16.5 (Java 8), and the runtimes 8, 17 and 21;
    // returns the builds.
    Served serve(const platform::PlatformProfile& profile, int game_java = 21)
    {
        Served s;
        s.paper = {QStringLiteral("1.21.4"),
                   231,
                   m_fake.url(PAPER_JAR),
                   QStringLiteral("paper-1.21.4-231.jar"),
                   hex(s.paper_jar, QCryptographicHash::Sha256),
                   s.paper_jar.size(),
                   21};
        s.purpur = {QStringLiteral("1.21.4"), QStringLiteral("2416"), m_fake.url(PURPUR_JAR),
                    hex(s.purpur_jar, QCryptographicHash::Md5), 21};
        s.fabric = {QStringLiteral("1.21.4"), QStringLiteral("0.16.9"), QStringLiteral("1.0.1"), m_fake.url(LAUNCHER),
                    std::nullopt};
        m_fake.body(PAPER_JAR, s.paper_jar);
        m_fake.body(PURPUR_JAR, s.purpur_jar);
        m_fake.body(LAUNCHER, s.launcher);
        m_fake.body(GAME_JAR, s.game_jar);
        serve_game_doc(hex(s.game_jar, QCryptographicHash::Sha1), s.game_jar.size(), game_java);
        m_fake.body(OLD_JAR, s.old_jar);
        const nlohmann::json old_doc = {{"id", "1.16.5"},
                                        {"javaVersion", {{"component", "jre-legacy"}, {"majorVersion", 8}}},
                                        {"downloads",
                                         {{"server",
                                           {{"sha1", hex(s.old_jar, QCryptographicHash::Sha1).toStdString()},
                                            {"size", s.old_jar.size()},
                                            {"url", m_fake.url(OLD_JAR).toStdString()}}}}}};
        m_fake.json(OLD_DOC, QByteArray::fromStdString(old_doc.dump()));
        const nlohmann::json manifest = {
            {"latest", {{"release", "1.21.4"}, {"snapshot", "25w01a"}}},
            {"versions",
             {{{"id", "1.21.4"}, {"type", "release"}, {"url", m_fake.url(GAME_DOC).toStdString()}},
              {{"id", "1.16.5"}, {"type", "release"}, {"url", m_fake.url(OLD_DOC).toStdString()}}}}};
        m_fake.json(MANIFEST, QByteArray::fromStdString(manifest.dump()));
        for (const int major : {8, 17, 21})
            test::serve_runtime(m_fake, profile, major, test::runtime_archive(profile, test::fake_java_stub()));
        return s;
    }

    void serve_game_doc(const QString& sha1, qint64 size, int java)
    {
        const nlohmann::json doc = {
            {"id", "1.21.4"},
            {"javaVersion", {{"component", "java-runtime-delta"}, {"majorVersion", java}}},
            {"downloads",
             {{"server",
               {{"sha1", sha1.toStdString()}, {"size", size}, {"url", m_fake.url(GAME_JAR).toStdString()}}}}}};
        m_fake.json(GAME_DOC, QByteArray::fromStdString(doc.dump()));
    }

    static InstallResult install(const QString& kind, const Served& s, const QString& dir, QStringList& reports,
                                 const platform::PlatformProfile& profile)
    {
        const ProgressFn cb = [&](const Progress& p) { reports << report_line(p.step, p.fraction, p.detail); };
        if (kind == QLatin1String("paper"))
            return paper::install_paper(dir, 4, true, s.paper, cb, profile);
        if (kind == QLatin1String("purpur"))
            return purpur::install_purpur(dir, 4, true, s.purpur, cb, profile);
        if (kind == QLatin1String("vanilla"))
            return vanilla::install_vanilla(dir, 4, true, QStringLiteral("1.16.5"), cb, profile);
        return fabric::install_fabric(dir, 4, true, s.fabric, cb, profile);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        test::point_endpoints_at(m_fake);
    }

    void init() { m_fake.clear(); }

    void installs_a_ready_folder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("game_given"); // Fabric: the game's download given, not resolved
        QTest::addRow("paper") << "paper"
                               << "linux" << false;
        QTest::addRow("paper, windows") << "paper"
                                        << "windows" << false;
        QTest::addRow("purpur") << "purpur"
                                << "linux" << false;
        QTest::addRow("fabric, game from the manifest") << "fabric"
                                                        << "linux" << false;
        QTest::addRow("fabric, game given with Java 17") << "fabric"
                                                         << "windows" << true;
        QTest::addRow("vanilla, an older version by name") << "vanilla"
                                                           << "linux" << false;
    }

    // The whole report sequence, the result, and the files a start needs: the kind's
    // jar as server.jar (for Fabric the launcher, with the verified game jar where the
    // launcher looks for it), the runtime of the Java asked for, and the folder's files.
    void installs_a_ready_folder()
    {
        QFETCH(QString, kind);
        QFETCH(QString, profile);
        QFETCH(bool, game_given);
        const auto p = test::profile_named(profile);
        const bool old = kind == QLatin1String("vanilla");
        const QString version = old ? QStringLiteral("1.16.5") : QStringLiteral("1.21.4");
        const int java = game_given ? 17 : old ? 8 : 21;
        Served s = serve(p, game_given ? 25 : 21); // a given game wins over the document
        if (game_given) {
            s.fabric.server =
                vanilla::ServerDownload{QStringLiteral("1.21.4"), m_fake.url(GAME_JAR),
                                        hex(s.game_jar, QCryptographicHash::Sha1).toUpper(), s.game_jar.size(), 17};
        }
        const QByteArray runtime = test::runtime_archive(p, test::fake_java_stub());
        const QString dir = new_server_dir();
        QStringList reports;
        const InstallResult result = install(kind, s, dir, reports, p);

        QStringList expected;
        if ((kind == QLatin1String("fabric") && !game_given) || old) {
            expected << report_line(QStringLiteral("manifest"), 0.02,
                                    QStringLiteral("Descargando manifest de versiones"))
                     << report_line(QStringLiteral("version"), 0.05, QStringLiteral("Resolviendo versión ") + version);
        }
        expected << report_line(QStringLiteral("java"), 0.08,
                                QStringLiteral("Descargando Java portable (JRE %1)").arg(java));
        expected << test::download_lines(QStringLiteral("java"), 0.08, 0.22,
                                         QStringLiteral("Descargando Java portable"), runtime.size(), runtime.size());
        expected << report_line(QStringLiteral("java"), 0.32, QStringLiteral("Extrayendo Java"));
        const auto download = [&](const QString& step, double base, double span, const QString& name, qint64 size) {
            const QString detail = QStringLiteral("Descargando ") + name;
            expected << report_line(step, base, detail) << test::download_lines(step, base, span, detail, size, size);
        };
        QByteArray jar;
        QString extra;
        if (kind == QLatin1String("paper")) {
            download(QStringLiteral("serverjar"), 0.35, 0.35, QStringLiteral("paper-1.21.4-231.jar"),
                     s.paper_jar.size());
            jar = s.paper_jar;
            extra = QStringLiteral("build=231");
        } else if (kind == QLatin1String("purpur")) {
            download(QStringLiteral("serverjar"), 0.35, 0.35, QStringLiteral("purpur-1.21.4-2416.jar"),
                     s.purpur_jar.size());
            jar = s.purpur_jar;
            extra = QStringLiteral("build=2416");
        } else if (old) {
            download(QStringLiteral("serverjar"), 0.35, 0.35, QStringLiteral("server.jar"), s.old_jar.size());
            jar = s.old_jar;
        } else {
            download(QStringLiteral("serverjar"), 0.35, 0.27, QStringLiteral("server.jar"), s.game_jar.size());
            download(QStringLiteral("launcher"), 0.64, 0.06,
                     QStringLiteral("fabric-server-mc.1.21.4-loader.0.16.9-launcher.1.0.1.jar"), s.launcher.size());
            jar = s.launcher;
            extra = QStringLiteral("loader_version=0.16.9");
            QCOMPARE(test::read_file(dir + QStringLiteral("/.fabric/server/1.21.4-server.jar")), s.game_jar);
        }
        expected << report_line(QStringLiteral("config"), 0.74, QStringLiteral("Configurando eula y server.properties"))
                 << report_line(QStringLiteral("scripts"), 0.82, QStringLiteral("Creando scripts"))
                 << report_line(QStringLiteral("done"), 1.0, QStringLiteral("Instalación completada"));
        QCOMPARE(reports, expected);

        const QString java_exe = QDir::toNativeSeparators(
            QStringLiteral("%1/runtime/java/jdk-21.0.5+11-jre/bin/%2").arg(dir, QString::fromStdString(p.java_exe)));
        const QString server_jar = QDir::toNativeSeparators(dir + QStringLiteral("/server.jar"));
        InstallResult want{{QStringLiteral("mc_version"), version},
                           {QStringLiteral("java_exe"), java_exe},
                           {QStringLiteral("server_jar"), server_jar}};
        if (!extra.isEmpty())
            want.append({extra.section(QLatin1Char('='), 0, 0), extra.section(QLatin1Char('='), 1)});
        QCOMPARE(result, want);
        QCOMPARE(test::read_file(server_jar), jar);
        QVERIFY(QFileInfo::exists(QStringLiteral("%1/runtime/temurin-jre%2.%3")
                                      .arg(dir)
                                      .arg(java)
                                      .arg(QString::fromStdString(p.runtime_archive_ext))));
        const QString props = QString::fromUtf8(test::read_file(dir + QStringLiteral("/server.properties")));
        const QString name = kind.left(1).toUpper() + kind.mid(1);
        QVERIFY2(props.startsWith(QStringLiteral("motd=%1 %2").arg(name, version)), qPrintable(props));
        const QString password = QString::fromLatin1(test::read_file(dir + QStringLiteral("/rcon_password.txt")));
        QVERIFY(props.contains(QStringLiteral("enable-rcon=true")));
        QVERIFY(props.contains(QStringLiteral("rcon.password=") + password));
        QVERIFY(test::read_file(dir + QStringLiteral("/eula.txt")).contains("eula=true"));
        const QString start =
            QString::fromUtf8(test::read_file(dir + QLatin1Char('/') + QString::fromStdString(p.start_script)));
        QVERIFY2(start.contains(java_exe) && start.contains(QStringLiteral("-jar server.jar nogui")),
                 qPrintable(start));
        QVERIFY(QFileInfo::exists(dir + QLatin1Char('/') + QString::fromStdString(p.stop_script)));
        if (kind == QLatin1String("fabric"))
            QCOMPARE(m_fake.hits(GAME_DOC), game_given ? 0 : 1);
    }

    void refused_downloads_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message"); // a prefix when it ends with "…"

        const qint64 paper_size = Served().paper_jar.size();
        QTest::addRow("paper: SHA-256 differs")
            << "paper"
            << "paper sha256"
            << "paper-1.21.4-231.jar no coincide con su suma SHA-256 publicada; lo he borrado";
        QTest::addRow("paper: not of the published size")
            << "paper"
            << "paper size"
            << QStringLiteral("paper-1.21.4-231.jar no tiene el tamaño publicado (%1 bytes); lo he borrado")
                   .arg(paper_size + 1);
        QTest::addRow("paper: no SHA-256 published")
            << "paper"
            << "paper no sha256"
            << "La versión no publica la suma SHA-256 de paper-1.21.4-231.jar; lo he borrado";
        QTest::addRow("paper: error status")
            << "paper"
            << "paper 404"
            << QStringLiteral("Cannot fetch %1: the server answered HTTP 404 Not Found").arg(m_fake.url(PAPER_JAR));
        QTest::addRow("purpur: MD5 differs") << "purpur"
                                             << "purpur md5"
                                             << "purpur-1.21.4-2416.jar no coincide con su suma MD5 publicada; lo he "
                                                "borrado";
        QTest::addRow("purpur: error status")
            << "purpur"
            << "purpur 500"
            << QStringLiteral("Cannot fetch %1: the server answered HTTP 500 Internal Server Error")
                   .arg(m_fake.url(PURPUR_JAR));
        const QString launcher = QStringLiteral("fabric-server-mc.1.21.4-loader.0.16.9-launcher.1.0.1.jar");
        QTest::addRow("fabric: launcher is a web page")
            << "fabric"
            << "launcher html" << launcher + QStringLiteral(" no es un archivo ZIP; lo he borrado");
        QTest::addRow("fabric: launcher is a damaged ZIP")
            << "fabric"
            << "launcher damaged" << launcher + QStringLiteral(" no se puede leer como ZIP (…");
        QTest::addRow("fabric: launcher without install.properties")
            << "fabric"
            << "launcher no properties" << launcher + QStringLiteral(" no contiene install.properties; lo he borrado");
        QTest::addRow("fabric: launcher for another game version")
            << "fabric"
            << "launcher 1.21.3"
            << launcher +
                   QStringLiteral(" no es para la versión 1.21.4 del juego (su install.properties dice «1.21.3»); "
                                  "lo he borrado");
        QTest::addRow("fabric: launcher naming no game version")
            << "fabric"
            << "launcher no game"
            << launcher + QStringLiteral(" no es para la versión 1.21.4 del juego (su install.properties dice «»); lo "
                                         "he borrado");
        QTest::addRow("fabric: launcher of another loader")
            << "fabric"
            << "launcher loader"
            << launcher + QStringLiteral(" no trae el cargador 0.16.9 (su install.properties dice «0.15.11»); lo he "
                                         "borrado");
        QTest::addRow("fabric: launcher error status")
            << "fabric"
            << "launcher 404"
            << QStringLiteral("Cannot fetch %1: the server answered HTTP 404 Not Found").arg(m_fake.url(LAUNCHER));
        QTest::addRow("fabric: game's server.jar differs from its SHA-1")
            << "fabric"
            << "game sha1"
            << "server.jar no coincide con su suma SHA-1 publicada; lo he borrado";
        QTest::addRow("fabric: game's server.jar of another size")
            << "fabric"
            << "game size"
            << QStringLiteral("server.jar no tiene el tamaño publicado (%1 bytes); lo he borrado").arg(C + 11);
        QTest::addRow("fabric: game version not in the manifest") << "fabric"
                                                                  << "game unknown"
                                                                  << "Versión 1.99 no encontrada en manifest";
    }

    // Each refusal names the file, and leaves nothing that starts: no server.jar, no
    // eula.txt, no start script, and for Fabric no game jar that failed its check (and
    // no launcher fetched after it).
    void refused_downloads()
    {
        QFETCH(QString, kind);
        QFETCH(QString, fault);
        QFETCH(QString, message);
        const auto p = platform::PlatformProfile::linux();
        Served s = serve(p);
        if (fault == QLatin1String("paper sha256"))
            s.paper.sha256 = QString(64, QLatin1Char('a'));
        if (fault == QLatin1String("paper size"))
            s.paper.size = s.paper_jar.size() + 1;
        if (fault == QLatin1String("paper no sha256"))
            s.paper.sha256.clear();
        if (fault == QLatin1String("paper 404"))
            m_fake.body(PAPER_JAR, QByteArray("not found"), 404);
        if (fault == QLatin1String("purpur md5"))
            s.purpur.md5 = hex("another build", QCryptographicHash::Md5);
        if (fault == QLatin1String("purpur 500"))
            m_fake.body(PURPUR_JAR, QByteArray("{\"error\": \"internal\"}"), 500);
        if (fault == QLatin1String("launcher html"))
            m_fake.body(LAUNCHER, QByteArray("<html><body>Bad gateway</body></html>"));
        if (fault == QLatin1String("launcher damaged"))
            m_fake.body(LAUNCHER, "PK\x03\x04" + HttpFake::pattern(0, 500));
        if (fault == QLatin1String("launcher no properties"))
            m_fake.body(LAUNCHER, launcher_jar({}));
        if (fault == QLatin1String("launcher 1.21.3"))
            m_fake.body(LAUNCHER, launcher_jar(install_properties("1.21.3", "0.16.9")));
        if (fault == QLatin1String("launcher no game"))
            m_fake.body(LAUNCHER, launcher_jar("fabric-loader-version=0.16.9\n"));
        if (fault == QLatin1String("launcher loader"))
            m_fake.body(LAUNCHER, launcher_jar(install_properties("1.21.4", "0.15.11")));
        if (fault == QLatin1String("launcher 404"))
            m_fake.body(LAUNCHER, QByteArray("not found"), 404);
        if (fault == QLatin1String("game sha1"))
            serve_game_doc(QString(40, QLatin1Char('b')), s.game_jar.size(), 21);
        if (fault == QLatin1String("game size"))
            serve_game_doc(hex(s.game_jar, QCryptographicHash::Sha1), s.game_jar.size() + 1, 21);
        if (fault == QLatin1String("game unknown"))
            s.fabric.game_version = QStringLiteral("1.99");

        const QString dir = new_server_dir();
        QStringList reports;
        const QString got = failure_of([&] { install(kind, s, dir, reports, p); });
        if (message.endsWith(QStringLiteral("…")))
            QVERIFY2(got.startsWith(message.chopped(1)), qPrintable(got));
        else
            QCOMPARE(got, message);
        for (const QString& rel : {QStringLiteral("server.jar"), QStringLiteral("eula.txt"),
                                   QStringLiteral("start_server.sh"), QStringLiteral("server.properties")})
            QVERIFY2(!QFileInfo::exists(QDir(dir).filePath(rel)), qPrintable(rel));
        if (fault.startsWith(QLatin1String("game"))) {
            QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/.fabric/server/1.21.4-server.jar")));
            QCOMPARE(m_fake.hits(LAUNCHER), 0);
        }
    }

    void reads_the_launcher_properties_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("game");
        QTest::addRow("as Java stores them") << install_properties("1.21.4", "0.16.9") << "1.21.4";
        QTest::addRow("blanks and colons") << QByteArray("! note\n  game-version : 1.20.1 \nx=y\n") << "1.20.1";
        QTest::addRow("commented out") << QByteArray("#game-version=1.21.4\n") << "";
        QTest::addRow("a longer key is another key") << QByteArray("game-version-old=1.19\n") << "";
    }

    void reads_the_launcher_properties()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, game);
        QCOMPARE(fabric::_read_properties(text).value(QStringLiteral("game-version")), game);
    }
};

QTEST_GUILESS_MAIN(TestServerKinds)
#include "test_server_kinds.moc"
