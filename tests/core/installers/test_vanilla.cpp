// The vanilla installer against the HTTP fake: report sequences, failures, the runtime
// presence test, the files written with both profiles, and a start script that runs.

#include "core/base/error.h"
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
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace hy;
using test::failure_of;
using namespace hy::installers;
using hy::test::Checksum;
using hy::test::HttpFake;
using hy::test::report_line;

namespace {

constexpr qint64 C = http::CHUNK_SIZE;
const QString MANIFEST = QStringLiteral("/mc/game/version_manifest.json");
const QString JAR = QStringLiteral("/v1/objects/server.jar");

struct Game {
    QString id = QStringLiteral("1.21.4");
    QByteArray jar = HttpFake::pattern(0, 2 * C + 1000);
    int java_major = 0; // 0: the document names none
    HttpFake::Framing framing = HttpFake::Framing::Length;
    bool gzip_jar = false;
};

QString doc_path(const QString& id) { return QStringLiteral("/v1/packages/%1.json").arg(id); }

} // namespace

class TestVanilla : public QObject {
    Q_OBJECT

    HttpFake m_fake;
    QTemporaryDir m_root;
    int m_count = 0;

    QString new_server_dir() { return m_root.filePath(QStringLiteral("servers/s%1").arg(++m_count)); }

    static QByteArray runtime_for(const platform::PlatformProfile& p, const test::RuntimeShape& shape = {})
    {
        return test::runtime_archive(p, test::fake_java_stub(), shape);
    }

    nlohmann::json manifest_for(const QString& id) const
    {
        return {{"latest", {{"release", id.toStdString()}, {"snapshot", "25w01a"}}},
                {"versions",
                 {{{"id", "25w01a"}, {"url", m_fake.url(doc_path(QStringLiteral("25w01a"))).toStdString()}},
                  {{"id", id.toStdString()}, {"url", m_fake.url(doc_path(id)).toStdString()}}}}};
    }

    nlohmann::json doc_for(const Game& g) const
    {
        nlohmann::json doc = {
            {"id", g.id.toStdString()},
            {"downloads",
             {{"server",
               {{"sha1", QCryptographicHash::hash(g.jar, QCryptographicHash::Sha1).toHex().toStdString()},
                {"size", g.jar.size()},
                {"url", m_fake.url(JAR).toStdString()}}}}}};
        if (g.java_major)
            doc["javaVersion"] = {{"component", "java-runtime"}, {"majorVersion", g.java_major}};
        return doc;
    }

    // Serves the manifest, the version document and server.jar; returns the length
    // announced for server.jar (0 for none).
    qint64 serve_game(const Game& g)
    {
        m_fake.json(MANIFEST, QByteArray::fromStdString(manifest_for(g.id).dump()));
        m_fake.json(doc_path(g.id), QByteArray::fromStdString(doc_for(g).dump()));
        if (g.gzip_jar)
            return m_fake.gzip_body(JAR, g.jar);
        HttpFake::Body b{g.jar};
        b.framing = g.framing;
        m_fake.body(JAR, b);
        return g.framing == HttpFake::Framing::Length ? g.jar.size() : 0;
    }

    static QStringList expected_reports(const Game& g, qint64 jar_announced, qint64 runtime_size,
                                        qint64 runtime_announced)
    {
        const int major = g.java_major ? g.java_major : 21;
        QStringList r{
            report_line(QStringLiteral("manifest"), 0.02, QStringLiteral("Descargando manifest de versiones")),
            report_line(QStringLiteral("version"), 0.05, QStringLiteral("Resolviendo versión ") + g.id),
            report_line(QStringLiteral("java"), 0.08, QStringLiteral("Descargando Java portable (JRE %1)").arg(major))};
        r << test::download_lines(QStringLiteral("java"), 0.08, 0.22, QStringLiteral("Descargando Java portable"),
                                  runtime_size, runtime_announced);
        r << report_line(QStringLiteral("java"), 0.32, QStringLiteral("Extrayendo Java"))
          << report_line(QStringLiteral("serverjar"), 0.35, QStringLiteral("Descargando server.jar"));
        r << test::download_lines(QStringLiteral("serverjar"), 0.35, 0.35, QStringLiteral("Descargando server.jar"),
                                  g.jar.size(), jar_announced);
        r << report_line(QStringLiteral("config"), 0.74, QStringLiteral("Configurando eula y server.properties"))
          << report_line(QStringLiteral("scripts"), 0.82, QStringLiteral("Creando scripts"))
          << report_line(QStringLiteral("done"), 1.0, QStringLiteral("Instalación completada"));
        return r;
    }

    InstallResult install(const QString& dir, QStringList& reports, const platform::PlatformProfile& profile,
                          int ram_gb = 8, bool allow_non_premium = false, const std::optional<QString>& version = {})
    {
        return vanilla::install_vanilla(
            dir, ram_gb, allow_non_premium, version,
            [&](const Progress& p) { reports << report_line(p.step, p.fraction, p.detail); }, profile);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        test::point_endpoints_at(m_fake);
    }

    void init() { m_fake.clear(); }

    void report_sequence_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("framing");
        QTest::addColumn<bool>("gzip_jar");
        QTest::addColumn<int>("java_major");
        const int length = int(HttpFake::Framing::Length);
        QTest::addRow("linux, lengths announced") << "linux" << length << false << 0;
        QTest::addRow("windows, lengths announced") << "windows" << length << false << 0;
        QTest::addRow("linux, no lengths") << "linux" << int(HttpFake::Framing::Chunked) << false << 0;
        QTest::addRow("windows, no lengths") << "windows" << int(HttpFake::Framing::UntilClose) << false << 0;
        QTest::addRow("server.jar longer than announced") << "linux" << length << true << 0;
        QTest::addRow("version document asks for Java 25") << "linux" << length << false << 25;
        QTest::addRow("version document names Java 21") << "windows" << length << false << 21;
    }

    void report_sequence()
    {
        QFETCH(QString, profile);
        QFETCH(int, framing);
        QFETCH(bool, gzip_jar);
        QFETCH(int, java_major);
        const auto p = test::profile_named(profile);
        Game g;
        g.framing = HttpFake::Framing(framing);
        g.gzip_jar = gzip_jar;
        g.java_major = java_major;
        const qint64 jar_announced = serve_game(g);
        const QByteArray runtime = runtime_for(p);
        const int major = java_major ? java_major : 21;
        test::RuntimeServing how;
        how.framing = g.framing;
        const auto routes = test::serve_runtime(m_fake, p, major, runtime, how);

        const QString dir = new_server_dir();
        QStringList reports;
        const InstallResult result = install(dir, reports, p);

        QCOMPARE(reports, expected_reports(g, jar_announced, runtime.size(), routes.announced));
        if (gzip_jar) {
            const QStringList last = reports.filter(QStringLiteral("serverjar")).last().split(QStringLiteral(" | "));
            QVERIFY2(last.at(1).toDouble() > 0.70, qPrintable(last.join(QLatin1Char(' '))));
        }
        const QString java = QDir::toNativeSeparators(
            QStringLiteral("%1/runtime/java/jdk-21.0.5+11-jre/bin/%2").arg(dir, QString::fromStdString(p.java_exe)));
        QCOMPARE(result, (InstallResult{{QStringLiteral("mc_version"), g.id},
                                        {QStringLiteral("java_exe"), java},
                                        {QStringLiteral("server_jar"),
                                         QDir::toNativeSeparators(dir + QStringLiteral("/server.jar"))}}));
        QCOMPARE(test::read_file(dir + QStringLiteral("/server.jar")), g.jar);
        // The archive stays next to the extracted runtime, named after the version.
        QCOMPARE(test::read_file(QStringLiteral("%1/runtime/temurin-jre%2.%3")
                                     .arg(dir)
                                     .arg(major)
                                     .arg(QString::fromStdString(p.runtime_archive_ext))),
                 runtime);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("message"); // a prefix when it ends with "…"
        QTest::addColumn<QStringList>("absent");

        const QString jre = m_fake.url(QStringLiteral("/v3/binary/latest/21/ga/linux/x64/jre/hotspot/normal/eclipse"));
        const QString sums = m_fake.url(
            QStringLiteral("/releases/download/jdk-21/OpenJDK21U-jre_x64_linux_hotspot_21.0.5_11.tar.gz.sha256.txt"));
        const QStringList no_runtime{QStringLiteral("runtime/temurin-jre21.tar.gz"), QStringLiteral("runtime/java")};
        const QStringList no_jar{QStringLiteral("server.jar"), QStringLiteral("eula.txt")};

        QTest::addRow("requested id differs in letter case")
            << "linux"
            << ""
            << "1.21.4-RC1"
            << "Versión 1.21.4-RC1 no encontrada en manifest" << QStringList{};
        QTest::addRow("entry without an address") << "linux"
                                                  << "entry without url"
                                                  << ""
                                                  << "No pude resolver la URL de la versión" << QStringList{};
        // A server in trouble that still sends a version list: not taken as one.
        QTest::addRow("version list with an error status")
            << "linux"
            << "manifest 500"
            << ""
            << QStringLiteral("Cannot fetch %1: the server answered HTTP 500 Internal Server Error")
                   .arg(m_fake.url(MANIFEST))
            << no_jar;
        QTest::addRow("manifest not JSON") << "linux"
                                           << "manifest not json"
                                           << "" << m_fake.url(MANIFEST) + QStringLiteral(": …") << QStringList{};
        QTest::addRow("no server download") << "linux"
                                            << "no server download"
                                            << ""
                                            << "Esta versión no tiene download de server.jar" << no_runtime;
        QTest::addRow("server download without address")
            << "linux"
            << "server without url"
            << ""
            << "Esta versión no tiene download de server.jar" << no_runtime;
        QTest::addRow("runtime error status")
            << "linux"
            << "runtime 404"
            << "" << QStringLiteral("Cannot fetch %1?project=jdk: the server answered HTTP 404 Not Found").arg(jre)
            << no_runtime;
        QTest::addRow("runtime archive does not match")
            << "linux"
            << "runtime wrong sum"
            << ""
            << "temurin-jre21.tar.gz no coincide con su suma SHA-256 publicada; lo he borrado" << no_runtime;
        QTest::addRow("runtime checksum not published")
            << "linux"
            << "runtime no sum"
            << ""
            << QStringLiteral(
                   "No pude obtener la suma SHA-256 publicada para temurin-jre21.tar.gz (Cannot fetch %1: the "
                   "server answered HTTP 404 Not Found); lo he borrado")
                   .arg(sums)
            << no_runtime;
        QTest::addRow("checksum only next to the final address")
            << "linux"
            << "runtime sum at final"
            << ""
            << QStringLiteral(
                   "No pude obtener la suma SHA-256 publicada para temurin-jre21.tar.gz (Cannot fetch %1: the "
                   "server answered HTTP 404 Not Found); lo he borrado")
                   .arg(sums)
            << no_runtime;
        QTest::addRow("no java in the runtime") << "linux"
                                                << "runtime without java"
                                                << ""
                                                << "No encontré java dentro de runtime/java" << no_jar;
        QTest::addRow("no java.exe in the windows runtime") << "windows"
                                                            << "runtime without java"
                                                            << ""
                                                            << "No encontré java.exe dentro de runtime/java" << no_jar;
        QTest::addRow("server.jar error status")
            << "linux"
            << "jar 404"
            << "" << QStringLiteral("Cannot fetch %1: the server answered HTTP 404 Not Found").arg(m_fake.url(JAR))
            << no_jar;
        QTest::addRow("server.jar does not match its SHA-1")
            << "linux"
            << "jar wrong sha1"
            << ""
            << "server.jar no coincide con su suma SHA-1 publicada; lo he borrado" << no_jar;
        QTest::addRow("server.jar not of the published size")
            << "linux"
            << "jar wrong size"
            << ""
            << QStringLiteral("server.jar no tiene el tamaño publicado (%1 bytes); lo he borrado").arg(2 * C + 1001)
            << no_jar;
        QTest::addRow("no SHA-1 published for server.jar")
            << "linux"
            << "jar no sha1"
            << ""
            << "La versión no publica la suma SHA-1 de server.jar; lo he borrado" << no_jar;
    }

    void failures()
    {
        QFETCH(QString, profile);
        QFETCH(QString, fault);
        QFETCH(QString, version);
        QFETCH(QString, message);
        QFETCH(QStringList, absent);
        const auto p = test::profile_named(profile);

        Game g;
        g.id = QStringLiteral("1.21.4-rc1");
        serve_game(g);
        nlohmann::json manifest = manifest_for(g.id);
        nlohmann::json doc = doc_for(g);
        test::RuntimeServing how;
        test::RuntimeShape shape;
        if (fault == QLatin1String("entry without url"))
            manifest["versions"][1].erase("url");
        if (fault == QLatin1String("no server download"))
            doc["downloads"].erase("server");
        if (fault == QLatin1String("server without url"))
            doc["downloads"]["server"].erase("url");
        if (fault == QLatin1String("jar wrong sha1"))
            doc["downloads"]["server"]["sha1"] = std::string(40, 'a');
        if (fault == QLatin1String("jar wrong size"))
            doc["downloads"]["server"]["size"] = g.jar.size() + 1;
        if (fault == QLatin1String("jar no sha1"))
            doc["downloads"]["server"].erase("sha1");
        if (fault == QLatin1String("runtime wrong sum"))
            how.checksum = Checksum::Wrong;
        if (fault == QLatin1String("runtime no sum"))
            how.checksum = Checksum::Missing;
        if (fault == QLatin1String("runtime sum at final"))
            how.checksum = Checksum::AtFinalAddress;
        if (fault == QLatin1String("runtime without java"))
            shape.with_java = false;
        m_fake.json(MANIFEST, QByteArray::fromStdString(manifest.dump()),
                    fault == QLatin1String("manifest 500") ? 500 : 200);
        if (fault == QLatin1String("manifest not json"))
            m_fake.body(MANIFEST, QByteArray("<html>maintenance</html>"));
        m_fake.json(doc_path(g.id), QByteArray::fromStdString(doc.dump()));
        const auto routes = test::serve_runtime(m_fake, p, 21, runtime_for(p, shape), how);
        if (fault == QLatin1String("runtime 404"))
            m_fake.body(routes.api_path, QByteArray("gone"), 404);
        if (fault == QLatin1String("jar 404"))
            m_fake.body(JAR, QByteArray("gone"), 404);

        const QString dir = new_server_dir();
        QStringList reports;
        const QString got = failure_of([&] {
            install(dir, reports, p, 8, false, version.isEmpty() ? std::nullopt : std::optional<QString>(version));
        });
        if (message.endsWith(QStringLiteral("…")))
            QVERIFY2(got.startsWith(message.chopped(1)), qPrintable(got));
        else
            QCOMPARE(got, message);
        for (const QString& rel : absent)
            QVERIFY2(!QFileInfo::exists(QDir(dir).filePath(rel)), qPrintable(rel));
    }

    void runtime_presence_data()
    {
        QTest::addColumn<QStringList>("existing"); // below runtime/java; "dir/" makes a folder
        QTest::addColumn<bool>("downloads");
        QTest::addColumn<QString>("failure");
        QTest::addRow("empty folder: downloaded as if absent") << QStringList{QStringLiteral("")} << true << "";
        QTest::addRow("unrelated file: taken as present, then no java")
            << QStringList{QStringLiteral("README")} << false << "No encontré java dentro de runtime/java";
        QTest::addRow("only a folder: taken as present, then no java")
            << QStringList{QStringLiteral("jdk/")} << false << "No encontré java dentro de runtime/java";
        QTest::addRow("java present deeper down: reused") << QStringList{QStringLiteral("a/b/bin/java")} << false << "";
    }

    void runtime_presence()
    {
        QFETCH(QStringList, existing);
        QFETCH(bool, downloads);
        QFETCH(QString, failure);
        const auto p = platform::PlatformProfile::linux();
        serve_game(Game{});
        const auto routes = test::serve_runtime(m_fake, p, 21, runtime_for(p));
        const QString dir = new_server_dir();
        const QString java_dir = dir + QStringLiteral("/runtime/java/");
        for (const QString& e : existing) {
            if (e.isEmpty() || e.endsWith(QLatin1Char('/')))
                QVERIFY(QDir().mkpath(java_dir + e));
            else
                test::write_file(java_dir + e, "x");
        }

        QStringList reports;
        const QString got = failure_of([&] { install(dir, reports, p); });
        QCOMPARE(got, failure);
        QCOMPARE(m_fake.hits(routes.api_path), downloads ? 1 : 0);
        const QString present = report_line(QStringLiteral("java"), 0.32, QStringLiteral("Java ya existe"));
        QCOMPARE(reports.contains(present), !downloads);
        QCOMPARE(reports.at(2),
                 report_line(QStringLiteral("java"), 0.08, QStringLiteral("Descargando Java portable (JRE 21)")));
        if (!failure.isEmpty())
            QCOMPARE(reports.last(), present);
    }

    void written_files_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("ram");
        QTest::addColumn<bool>("allow_non_premium");
        QTest::addColumn<QString>("heap");
        for (const char* profile : {"linux", "windows"}) {
            QTest::addRow("%s, 2 GB", profile) << profile << 2 << true << "-Xms2G -Xmx2G";
            QTest::addRow("%s, 3 GB", profile) << profile << 3 << false << "-Xms2G -Xmx3G";
            QTest::addRow("%s, 8 GB", profile) << profile << 8 << true << "-Xms4G -Xmx8G";
            QTest::addRow("%s, 24 GB", profile) << profile << 24 << false << "-Xms12G -Xmx24G";
        }
    }

    void written_files()
    {
        QFETCH(QString, profile);
        QFETCH(int, ram);
        QFETCH(bool, allow_non_premium);
        QFETCH(QString, heap);
        const auto p = test::profile_named(profile);
        serve_game(Game{});
        test::serve_runtime(m_fake, p, 21, runtime_for(p));
        const QString dir = new_server_dir();
        QStringList reports;
        const InstallResult result = install(dir, reports, p, ram, allow_non_premium);
        const QString java = result.at(1).second;
        const bool win = p.is_windows();
        const auto file = [&](const char* name) {
            return test::read_file(dir + QLatin1Char('/') + QLatin1String(name));
        };
        const auto text = [&](QString s) {
            if (win)
                s.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
            return s.toUtf8();
        };

        QCOMPARE(file("eula.txt"), text(QStringLiteral("# https://aka.ms/MinecraftEULA\neula=true\n")));

        const QByteArray pw = file("rcon_password.txt");
        QVERIFY2(QRegularExpression(QStringLiteral("^[A-Za-z0-9]{24}$")).match(QString::fromLatin1(pw)).hasMatch(),
                 pw.constData());
        QCOMPARE(file("server.properties"),
                 text(QStringLiteral("motd=Vanilla 1.21.4\nserver-port=25565\nenable-status=true\nenable-rcon=true\n"
                                     "rcon.port=25575\nrcon.password=%1\nonline-mode=%2\nwhite-list=false\n"
                                     "op-permission-level=4\nenable-command-block=true\nview-distance=10\n"
                                     "simulation-distance=10\n")
                          .arg(QString::fromLatin1(pw),
                               allow_non_premium ? QStringLiteral("false") : QStringLiteral("true"))));
        QCOMPARE(test::mode_of(dir + QStringLiteral("/rcon_password.txt")), 0600);
        QCOMPARE(test::mode_of(dir + QStringLiteral("/server.properties")), 0600);

        if (win) {
            QCOMPARE(file("start_server.bat"),
                     text(QStringLiteral("@echo off\ncd /d %~dp0\nset JAVA_EXE=%1\n\nif not exist \"%JAVA_EXE%\" (\n"
                                         "echo [ERROR] No encuentro java.exe: %JAVA_EXE%\npause\nexit /b 1\n)\n\n"
                                         "\"%JAVA_EXE%\" %2 -jar server.jar nogui\n")
                              .arg(java, heap)));
            QCOMPARE(file("stop_server.bat"),
                     text(QStringLiteral("@echo off\ncd /d %~dp0\necho Usa el monitor para parar limpiamente (RCON). "
                                         "Si no, cierra la ventana del server.\npause\n")));
            QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/start_server.sh")));
        } else {
            QCOMPARE(
                file("start_server.sh"),
                text(QStringLiteral("#!/bin/sh\ncd \"$(dirname \"$0\")\"\nJAVA_EXE=\"%1\"\n\n"
                                    "if [ ! -x \"$JAVA_EXE\" ]; then\necho \"[ERROR] No encuentro java: $JAVA_EXE\"\n"
                                    "exit 1\nfi\n\nexec \"$JAVA_EXE\" %2 -jar server.jar nogui\n")
                         .arg(java, heap)));
            QCOMPARE(file("stop_server.sh"),
                     text(QStringLiteral("#!/bin/sh\ncd \"$(dirname \"$0\")\"\necho \"Usa el monitor para parar "
                                         "limpiamente (RCON). Si no, cierra la ventana del server.\"\n")));
            QCOMPARE(test::mode_of(dir + QStringLiteral("/start_server.sh")) & 0777, 0755);
            QCOMPARE(test::mode_of(dir + QStringLiteral("/stop_server.sh")) & 0777, 0755);
        }

        // A second installation draws a new password and rewrites both files with it.
        install(dir, reports, p, ram, allow_non_premium);
        const QByteArray pw2 = file("rcon_password.txt");
        QVERIFY(pw2 != pw);
        QVERIFY(file("server.properties").contains("rcon.password=" + pw2 + (win ? "\r\n" : "\n")));
    }

    void start_script_runs_the_fake_server_from_the_portable_runtime()
    {
        // A folder name with characters the shell would otherwise act on.
        const QString dir = m_root.filePath(QStringLiteral("odd $HOME `x` \"q\" \\ name/server"));
        serve_game(Game{});
        test::serve_runtime(m_fake, platform::PlatformProfile::linux(), 21,
                            runtime_for(platform::PlatformProfile::linux()));
        QStringList reports;
        const InstallResult result = install(dir, reports, platform::PlatformProfile::linux(), 8);
        QVERIFY(result.at(1).second.startsWith(dir + QStringLiteral("/runtime/java/")));

        QProcess run;
        run.setWorkingDirectory(m_root.path()); // the script moves to its own folder
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(dir + QStringLiteral("/start_server.sh"), {});
        QVERIFY(run.waitForFinished(10000));
        const QString out = QString::fromUtf8(run.readAll());
        QCOMPARE(run.exitCode(), 0);
        QVERIFY2(out.contains(QStringLiteral("[Server thread/INFO]: Done (")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("Arguments: -Xms4G -Xmx8G -jar server.jar nogui")), qPrintable(out));
    }
};

QTEST_GUILESS_MAIN(TestVanilla)
#include "test_vanilla.moc"
