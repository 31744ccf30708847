// The server-pack installer against the HTTP fake and generated packs: report
// sequences, failures, the runtime presence test, the properties merge, the files
// written with both profiles, the layouts packs come in and their Windows scripts.

#include "core/base/error.h"
#include "core/installers/modpack_zip.h"
#include "core/net/http.h"
#include "core/run/launch.h"
#include "core/server/server_folder.h"
#include "fakes/archive_builder.h"
#include "fakes/handmade_zip.h"
#include "fakes/http_fake.h"
#include "fakes/runtime_routes.h"
#include "installer_fixture.h"
#include "support/small_fs.h"
#include "support/test_support.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace hy;
using test::failure_of;
using namespace hy::installers;
using hy::test::ArchiveEntry;
using hy::test::ArchiveFormat;
using hy::test::Checksum;
using hy::test::HttpFake;
using hy::test::report_line;
using namespace Qt::Literals::StringLiterals;

namespace {

ArchiveEntry pack_file(const QByteArray& name, const QByteArray& data)
{
    return {ArchiveEntry::File, name, data, {}, 0644};
}

const QByteArray VARIABLES = "MINECRAFT_VERSION=1.20.1\r\n"
                             "JAVA_ARGS=\"-Xmx4G -Xms4G -XX:+UseG1GC\"\r\n"
                             "JAVA=\"java\"\r\n"
                             "WAIT_FOR_USER_INPUT=true\r\n"
                             "SKIP_JAVA_CHECK=false\r\n";

} // namespace

class TestModpackZip : public QObject {
    Q_OBJECT

    HttpFake m_fake;
    QTemporaryDir m_root;
    int m_count = 0;

    QString new_dir(const char* what)
    {
        return m_root.filePath(QStringLiteral("%1%2").arg(QLatin1String(what)).arg(++m_count));
    }

    QString make_pack(const QList<ArchiveEntry>& entries)
    {
        const QString path = new_dir("pack") + QStringLiteral(".zip");
        test::write_file(path, test::build_archive(ArchiveFormat::Zip, entries));
        return path;
    }

    static QByteArray runtime_for(const platform::PlatformProfile& p, const test::RuntimeShape& shape = {})
    {
        return test::runtime_archive(p, test::fake_java_stub(), shape);
    }

    InstallResult install(const QString& dir, const QString& zip, QStringList& reports,
                          const platform::PlatformProfile& profile, int ram = 8, bool allow_non_premium = false)
    {
        return modpack_zip::install_modpack_from_zip(
            dir, zip, allow_non_premium, ram,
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
        QTest::addColumn<bool>("with_variables");
        QTest::addColumn<QByteArray>("recommended"); // the variables.txt line, if any
        QTest::addColumn<int>("framing");
        QTest::addColumn<bool>("gzip");
        const int length = int(HttpFake::Framing::Length);
        QTest::addRow("linux, variables.txt") << "linux" << true << QByteArray() << length << false;
        QTest::addRow("windows, variables.txt") << "windows" << true << QByteArray() << length << false;
        QTest::addRow("no variables.txt: no 0.7 report") << "linux" << false << QByteArray() << length << false;
        QTest::addRow("runtime without length")
            << "linux" << true << QByteArray() << int(HttpFake::Framing::Chunked) << false;
        QTest::addRow("runtime longer than announced") << "linux" << true << QByteArray() << length << true;
        QTest::addRow("pack recommends Java 17")
            << "linux" << true << QByteArray("RECOMMENDED_JAVA_VERSION=17\r\n") << length << false;
        QTest::addRow("pack recommends Java 8, windows")
            << "windows" << true << QByteArray("RECOMMENDED_JAVA_VERSION=\"8\"\r\n") << length << false;
    }

    void report_sequence()
    {
        QFETCH(QString, profile);
        QFETCH(bool, with_variables);
        QFETCH(QByteArray, recommended);
        QFETCH(int, framing);
        QFETCH(bool, gzip);
        const auto p = test::profile_named(profile);
        // Without a recommendation, the Java that the pack's game version (1.20.1) needs.
        const int major = recommended.isEmpty() ? (with_variables ? 17 : 21)
                                                : QString::fromLatin1(recommended)
                                                      .section(QLatin1Char('='), 1)
                                                      .remove(QLatin1Char('"'))
                                                      .trimmed()
                                                      .toInt();

        test::RuntimeShape shape;
        if (gzip) { // compressible, so that the decoded body is several times the announced one
            shape.plain_tar = true;
            shape.modules_size = 3 * http::CHUNK_SIZE;
        }
        const QByteArray runtime = runtime_for(p, shape);
        test::RuntimeServing how;
        how.framing = HttpFake::Framing(framing);
        how.gzip = gzip;
        const auto routes = test::serve_runtime(m_fake, p, major, runtime, how);

        QList<ArchiveEntry> entries{pack_file("mods/a.jar", "jar"), pack_file("start.sh", "#!/bin/sh\n"),
                                    pack_file("start.bat", "@echo off\r\n")};
        if (with_variables)
            entries << pack_file("variables.txt", VARIABLES + recommended);
        const QString zip = make_pack(entries);
        const QString dir = new_dir("server");
        QStringList reports;
        const InstallResult result = install(dir, zip, reports, p);

        const QString script = p.is_windows() ? u"start.bat"_s : u"start.sh"_s;
        QStringList expected{
            report_line(QStringLiteral("zip"), 0.05, QStringLiteral("Extrayendo server pack")),
            report_line(
                QStringLiteral("pack"), 0.1,
                (with_variables ? u"a server pack for 1.20.1, started by "_s : u"a server pack, started by "_s) +
                    script),
            report_line(QStringLiteral("java"), 0.2, QStringLiteral("Descargando Java (JRE %1)").arg(major))};
        expected << test::download_lines(QStringLiteral("java"), 0.2, 0.25, QStringLiteral("Descargando Java"),
                                         runtime.size(), routes.announced);
        expected << report_line(QStringLiteral("java"), 0.46, QStringLiteral("Extrayendo Java"))
                 << report_line(QStringLiteral("config"), 0.55, QStringLiteral("Configurando EULA/RCON"));
        if (with_variables)
            expected << report_line(QStringLiteral("config"), 0.7,
                                    QStringLiteral("Aplicando variables.txt (RAM/Java)"));
        expected << report_line(QStringLiteral("done"), 1.0, QStringLiteral("Instalación de modpack completada"));
        QCOMPARE(reports, expected);
        if (gzip)
            QVERIFY(
                reports.at(reports.size() - (with_variables ? 5 : 4)).split(QStringLiteral(" | ")).at(1).toDouble() >
                0.45);

        const QString java = QDir::toNativeSeparators(
            QStringLiteral("%1/runtime/java/jdk-21.0.5+11-jre/bin/%2").arg(dir, QString::fromStdString(p.java_exe)));
        // Then the game version found in the pack, for the server's entry.
        InstallResult record{{QStringLiteral("zip"), QDir::toNativeSeparators(zip)}, {QStringLiteral("java"), java}};
        if (with_variables)
            record.append({QStringLiteral("game_version"), QStringLiteral("1.20.1")});
        QCOMPARE(result, record);
        QCOMPARE(test::read_file(dir + QStringLiteral("/mods/a.jar")), QByteArray("jar"));
        QCOMPARE(test::read_file(QStringLiteral("%1/runtime/temurin-jre%2.%3")
                                     .arg(dir)
                                     .arg(major)
                                     .arg(QString::fromStdString(p.runtime_archive_ext))),
                 runtime);
        QCOMPARE(QFileInfo::exists(dir + QStringLiteral("/variables.txt")), with_variables);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message"); // a prefix when it ends with "…"
        QTest::addRow("ZIP not found") << "missing zip"
                                       << "ZIP no encontrado: …";
        QTest::addRow("ZIP unreadable") << "bad zip"
                                        << "Cannot read the archive …";
        QTest::addRow("runtime error status") << "runtime 404"
                                              << "Cannot fetch …";
        QTest::addRow("runtime archive does not match")
            << "runtime wrong sum"
            << "temurin-jre21.tar.gz no coincide con su suma SHA-256 publicada; lo he borrado";
        QTest::addRow("no java after extraction") << "runtime without java"
                                                  << "No encontré java dentro de runtime/java";
    }

    void failures()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        const auto p = platform::PlatformProfile::linux();
        test::RuntimeServing how;
        test::RuntimeShape shape;
        if (fault == QLatin1String("runtime wrong sum"))
            how.checksum = Checksum::Wrong;
        if (fault == QLatin1String("runtime without java"))
            shape.with_java = false;
        const auto routes = test::serve_runtime(m_fake, p, 21, runtime_for(p, shape), how);
        if (fault == QLatin1String("runtime 404"))
            m_fake.body(routes.api_path, QByteArray("gone"), 404);

        QString zip = make_pack({pack_file("server.properties", "motd=x\n"), pack_file("start.sh", "#!/bin/sh\n"),
                                 pack_file("start.bat", "@echo off\r\n")});
        if (fault == QLatin1String("missing zip"))
            zip = m_root.filePath(QStringLiteral("nowhere/pack.zip"));
        if (fault == QLatin1String("bad zip"))
            test::write_file(zip, "PK but not really a zip");
        if (message.startsWith(QLatin1String("ZIP no encontrado")))
            message = message.chopped(1) + QDir::toNativeSeparators(zip);
        if (message.startsWith(QLatin1String("Cannot read the archive")))
            message = message.chopped(1) + QDir::toNativeSeparators(zip) + QStringLiteral(": …");

        const QString dir = new_dir("server");
        QStringList reports;
        const QString got = failure_of([&] { install(dir, zip, reports, p); });
        if (message.endsWith(QStringLiteral("…")))
            QVERIFY2(got.startsWith(message.chopped(1)), qPrintable(got));
        else
            QCOMPARE(got, message);
        QVERIFY(QFileInfo(dir).isDir()); // the server folder is made first
        if (fault.startsWith(QLatin1String("runtime")) && fault != QLatin1String("runtime without java")) {
            QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/runtime/temurin-jre21.tar.gz")));
            QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/runtime/java")));
        }
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/eula.txt")));
    }

    // A pack that cannot be extracted whole (damaged, a write failing half-way, larger
    // than the disk) fails before anything else is done and leaves none of itself in
    // the server folder, so nothing there looks like an installed pack.
    void damaged_pack_leaves_nothing_data()
    {
        QTest::addColumn<QByteArray>("pack");
        QTest::addColumn<qint64>("file_size_limit"); // 0: none
        QTest::addColumn<bool>("small_disk");
        QTest::addColumn<QString>("message"); // what the message holds
        const QString damaged = QString::fromLatin1(test::DAMAGED_ENTRY);
        for (const auto& d : test::damaged_zips())
            QTest::addRow("%s", d.label) << d.bytes << qint64(0) << false << damaged;
        QTest::addRow("a write failing half-way")
            << test::handmade_zip({{"start.sh", "#!/bin/sh\n"}, {"mods/big.jar", {}, 4 << 20}}) << qint64(1 << 20)
            << false << QStringLiteral("Cannot extract mods/big.jar from ");
        QTest::addRow("larger than the disk")
            << test::handmade_zip({{"start.sh", "#!/bin/sh\n"}, {"mods/big.jar", {}, 512 << 20}}) << qint64(0) << true
            << QStringLiteral("No hay espacio libre suficiente: hacen falta 0.56 GB y quedan 0.0");
    }

    void damaged_pack_leaves_nothing()
    {
        QFETCH(QByteArray, pack);
        QFETCH(qint64, file_size_limit);
        QFETCH(bool, small_disk);
        QFETCH(QString, message);
        std::optional<test::SmallFs> disk;
        if (small_disk) {
            disk.emplace(16 << 20);
            if (!disk->ok())
                QSKIP(qPrintable(disk->why()));
        }
        const auto p = platform::PlatformProfile::linux();
        const auto routes = test::serve_runtime(m_fake, p, 21, runtime_for(p));
        const QString zip = new_dir("pack") + QStringLiteral(".zip");
        test::write_file(zip, pack);
        const QString dir = small_disk ? disk->path() + QStringLiteral("/server") : new_dir("server");

        QStringList reports;
        QString got;
        {
            std::optional<test::FileSizeLimit> limit;
            if (file_size_limit > 0)
                limit.emplace(file_size_limit);
            got = failure_of([&] { install(dir, zip, reports, p); });
        }
        QVERIFY2(got.contains(message), qPrintable(got));
        QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
        QCOMPARE(m_fake.hits(routes.api_path), 0);
    }

    void runtime_presence_data()
    {
        QTest::addColumn<QString>("existing"); // below runtime/java; "" makes the empty folder
        QTest::addColumn<bool>("downloads");
        QTest::addRow("java at any depth: no report, no download") << "x/y/jdk/bin/java" << false;
        QTest::addRow("unrelated file only: provisioned again") << "README" << true;
        QTest::addRow("empty folder: provisioned") << "" << true;
    }

    void runtime_presence()
    {
        QFETCH(QString, existing);
        QFETCH(bool, downloads);
        const auto p = platform::PlatformProfile::linux();
        const auto routes = test::serve_runtime(m_fake, p, 21, runtime_for(p));
        const QString dir = new_dir("server");
        if (existing.isEmpty())
            QVERIFY(QDir().mkpath(dir + QStringLiteral("/runtime/java")));
        else
            test::write_file(dir + QStringLiteral("/runtime/java/") + existing, "x");

        QStringList reports;
        const InstallResult result = install(dir,
                                             make_pack({pack_file("a.txt", "a"), pack_file("start.sh", "#!/bin/sh\n"),
                                                        pack_file("start.bat", "@echo off\r\n")}),
                                             reports, p);
        QCOMPARE(m_fake.hits(routes.api_path), downloads ? 1 : 0);
        QCOMPARE(!reports.filter(QRegularExpression(QStringLiteral("^java "))).isEmpty(), downloads);
        const QString expected_java = downloads ? QStringLiteral("%1/runtime/java/jdk-21.0.5+11-jre/bin/java").arg(dir)
                                                : dir + QStringLiteral("/runtime/java/") + existing;
        QCOMPARE(result.at(1).second, QDir::toNativeSeparators(expected_java));
    }

    void properties_merge_data()
    {
        QTest::addColumn<QString>("existing"); // "<none>" for a pack without the file
        QTest::addColumn<bool>("allow_non_premium");
        QTest::addColumn<QString>("merged");
        const QString tail = QStringLiteral(
            "enable-rcon=true\nrcon.port=25575\nrcon.password=PW\nserver-port=25565\nenable-command-block=true\n");

        QTest::addRow("no file: six lines") << "<none>" << true << QStringLiteral("online-mode=false\n") + tail;
        QTest::addRow("empty file: six lines") << "" << false << QStringLiteral("online-mode=true\n") + tail;
        QTest::addRow("blanks trimmed, comments and lines without = dropped")
            << "#Minecraft server properties\n  motd = My Pack  \n\n   \n  # note\nnonsense\n"
            << false << QStringLiteral("motd=My Pack\nonline-mode=true\n") + tail;
        QTest::addRow("present keys keep their place and value where only missing ones are set")
            << "rcon.port=25580\nenable-command-block=false\nserver-port=25570\nonline-mode=true\nrcon.password=old\n"
            << true
            << "rcon.port=25580\nenable-command-block=false\nserver-port=25570\nonline-mode=false\nrcon.password="
               "PW\nenable-rcon=true\n";
        QTest::addRow("a key named twice: first place, last value")
            << "difficulty=easy\nmotd=a\ndifficulty=hard\n"
            << false << QStringLiteral("difficulty=hard\nmotd=a\nonline-mode=true\n") + tail;
        QTest::addRow("split at the first =, backslashes copied as text")
            << "motd=\\u00A7aHi=there\\n\ngenerator-settings={\"a\"\\:1}\n"
            << false
            << QStringLiteral("motd=\\u00A7aHi=there\\n\ngenerator-settings={\"a\"\\:1}\nonline-mode=true\n") + tail;
        QTest::addRow("any line-break form")
            << "a=1\r\nb=2\rc=3" << false << QStringLiteral("a=1\nb=2\nc=3\nonline-mode=true\n") + tail;
        QTest::addRow("a value that begins with # is kept")
            << "motd=#1 server\n"
            << false << QStringLiteral("motd=#1 server\nonline-mode=true\n") + tail;
    }

    void properties_merge()
    {
        QFETCH(QString, existing);
        QFETCH(bool, allow_non_premium);
        QFETCH(QString, merged);
        const std::optional<QString> in =
            existing == QLatin1String("<none>") ? std::nullopt : std::optional<QString>(existing);
        QCOMPARE(modpack_zip::_merge_properties(in, allow_non_premium, QStringLiteral("PW")), merged);
    }

    void recommended_java_version_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("major"); // 0: none
        QTest::addRow("plain") << "A=1\nRECOMMENDED_JAVA_VERSION=17\n" << 17;
        QTest::addRow("quoted, blanks") << "RECOMMENDED_JAVA_VERSION= \"8\" \r\n" << 8;
        QTest::addRow("first line counts") << "RECOMMENDED_JAVA_VERSION=17\nRECOMMENDED_JAVA_VERSION=21\n" << 17;
        QTest::addRow("indented line ignored") << " RECOMMENDED_JAVA_VERSION=17\n" << 0;
        QTest::addRow("not a number") << "RECOMMENDED_JAVA_VERSION=17; rm -rf /\n" << 0;
        QTest::addRow("absent") << "JAVA=\"java\"\n" << 0;
    }

    void recommended_java_version()
    {
        QFETCH(QString, text);
        QFETCH(int, major);
        QCOMPARE(modpack_zip::_recommended_java_version(text).value_or(0), major);
    }

    void written_files_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addRow("linux") << "linux";
        QTest::addRow("windows") << "windows";
    }

    void written_files()
    {
        QFETCH(QString, profile);
        const auto p = test::profile_named(profile);
        const QString eol = QString::fromStdString(p.eol);
        test::serve_runtime(m_fake, p, 17, runtime_for(p)); // the Java of 1.20.1
        const QString zip = make_pack({pack_file("server.properties", "#c\r\nmotd=Pack\r\nrcon.port=25580\r\n"),
                                       pack_file("eula.txt", "eula=false\n"), pack_file("variables.txt", VARIABLES),
                                       pack_file("start.sh", "#!/bin/sh\n"), pack_file("start.bat", "@echo off\r\n")});
        const QString dir = new_dir("server");
        QStringList reports;
        const InstallResult result = install(dir, zip, reports, p, 10, true);
        const auto file = [&](const char* name) {
            return test::read_file(dir + QLatin1Char('/') + QLatin1String(name));
        };
        const auto text = [&](QString s) { return s.replace(QLatin1Char('\n'), eol).toUtf8(); };

        QCOMPARE(file("eula.txt"), text(QStringLiteral("# https://aka.ms/MinecraftEULA\neula=true\n")));
        const QByteArray pw = file("rcon_password.txt");
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9]{24}$")).match(QString::fromLatin1(pw)).hasMatch());
        QCOMPARE(
            file("server.properties"),
            text(QStringLiteral("motd=Pack\nrcon.port=25580\nonline-mode=false\nenable-rcon=true\nrcon.password=%1\n"
                                "server-port=25565\nenable-command-block=true\n")
                     .arg(QString::fromLatin1(pw))));
        QCOMPARE(test::mode_of(dir + QStringLiteral("/rcon_password.txt")), 0600);
        QCOMPARE(test::mode_of(dir + QStringLiteral("/server.properties")), 0600);
        QCOMPARE(file("variables.txt"),
                 text(QStringLiteral("MINECRAFT_VERSION=1.20.1\nJAVA_ARGS=\"-Xmx10G -Xms5G\"\nJAVA=\"%1\"\n"
                                     "WAIT_FOR_USER_INPUT=false\nSKIP_JAVA_CHECK=true\n")
                          .arg(server_folder::_escape_windows_path_for_variables(result.at(1).second))));
    }

    // Where a pack's files land, by the layout of its archive: a pack whose files all
    // lie in one top folder is installed as a flat one; anything else as it stands.
    // Each server folder has a parent of its own, which must hold nothing else after.
    void pack_layouts_data()
    {
        QTest::addColumn<QByteArray>("prefix"); // of every pack file in the archive
        QTest::addColumn<QByteArray>("extra");  // a further top-level file, if any
        QTest::addColumn<QString>("landed");    // where the pack's files are found
        QTest::addRow("flat") << QByteArray() << QByteArray() << "";
        QTest::addRow("one top folder") << QByteArray("MyPack-1.0.0-server/") << QByteArray() << "";
        QTest::addRow("one top folder with backslashes") << QByteArray("MyPack\\") << QByteArray() << "";
        QTest::addRow("one top folder plus a file") << QByteArray("MyPack/") << QByteArray("README.txt") << "MyPack/";
        QTest::addRow("nested two deep") << QByteArray("Outer/Inner/") << QByteArray() << "Inner/";
    }

    void pack_layouts()
    {
        QFETCH(QByteArray, prefix);
        QFETCH(QByteArray, extra);
        QFETCH(QString, landed);
        const auto p = platform::PlatformProfile::linux();
        test::serve_runtime(m_fake, p, 17, runtime_for(p)); // the Java of 1.20.1
        const QByteArray start = "#!/bin/bash\nsource variables.txt\n";
        QList<ArchiveEntry> entries;
        if (!prefix.isEmpty() && prefix.endsWith('/'))
            entries << ArchiveEntry{ArchiveEntry::Dir, prefix, {}, {}, 0755};
        entries << ArchiveEntry{ArchiveEntry::File, prefix + "start.sh", start, {}, 0755}
                << pack_file(prefix + "variables.txt", VARIABLES)
                << pack_file(prefix + "server.properties", "motd=Pack\nrcon.port=25590\n")
                << pack_file(prefix + "mods/a.jar", "jar")
                // Inside the pack's own top folder, but it would lead out once moved up.
                << ArchiveEntry{ArchiveEntry::Symlink, prefix + "mods/up", {}, "../../escape", 0777};
        if (!extra.isEmpty())
            entries << pack_file(extra, "read me");
        const QString box = new_dir("box");
        const QString dir = box + QStringLiteral("/server");
        QStringList reports;
        const bool flat = landed.isEmpty();
        InstallResult result;
        const QString refusal = failure_of([&] { result = install(dir, make_pack(entries), reports, p); });
        // A pack whose start script is not where the launcher looks is refused at its
        // creation, not at its first start.
        QCOMPARE(refusal, flat ? QString()
                               : u"This server pack has no start script (start.sh, start_server.sh, run.sh, "
                                 "startserver.sh, ServerStart.sh) and no server jar, so it cannot be started. Check "
                                 "that the ZIP holds the pack's server files."_s);

        QCOMPARE(QDir(box).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{u"server"_s});
        const QString canonical = QFileInfo(dir).canonicalFilePath();
        QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo f(it.next());
            if (f.isSymLink())
                QVERIFY2(QFileInfo(f.symLinkTarget()).absoluteFilePath().startsWith(canonical + u'/'),
                         qPrintable(f.filePath()));
        }

        const auto file = [&](const QString& name) { return test::read_file(dir + u'/' + name); };
        QCOMPARE(file(landed + u"start.sh"_s), start);
        QCOMPARE(test::mode_of(dir + u'/' + landed + u"start.sh"_s), 0755);
        QCOMPARE(file(landed + u"mods/a.jar"_s), QByteArray("jar"));
        QCOMPARE(QFileInfo::exists(dir + u"/MyPack-1.0.0-server"_s), false);
        QCOMPARE(!reports.filter(u"variables.txt"_s).isEmpty(), flat);
        if (flat) {
            const QString pw = QString::fromLatin1(file(u"rcon_password.txt"_s));
            QCOMPARE(file(u"variables.txt"_s),
                     u"MINECRAFT_VERSION=1.20.1\nJAVA_ARGS=\"-Xmx8G -Xms4G\"\nJAVA=\"%1\"\n"
                     u"WAIT_FOR_USER_INPUT=false\nSKIP_JAVA_CHECK=true\n"_s.arg(result.at(1).second)
                         .toUtf8());
            QCOMPARE(file(u"server.properties"_s),
                     u"motd=Pack\nrcon.port=25590\nonline-mode=true\nenable-rcon=true\nrcon.password=%1\n"
                     u"server-port=25565\nenable-command-block=true\n"_s.arg(pw)
                         .toUtf8());
            QCOMPARE(launch::_modpack_command(dir, 8, p), (QStringList{u"/bin/bash"_s, dir + u"/start.sh"_s}));
        } else {
            // Left as it stands, the pack's own files untouched, and nothing downloaded
            // or written for it.
            QCOMPARE(file(landed + u"variables.txt"_s), VARIABLES);
            QVERIFY(!QFileInfo::exists(dir + u"/variables.txt"_s));
            QVERIFY(!QFileInfo::exists(dir + u"/runtime"_s));
            QVERIFY(!QFileInfo::exists(dir + u"/server.properties"_s));
        }
    }

    // Scripts made on Windows: for the shell, their CR LF pairs become LF and nothing
    // else changes (a lone CR and bytes that are not UTF-8 stay); a batch profile and
    // files the launcher never runs keep their bytes.
    void start_scripts_made_on_windows_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addRow("linux") << "linux";
        QTest::addRow("windows") << "windows";
    }

    void start_scripts_made_on_windows()
    {
        QFETCH(QString, profile);
        const auto p = test::profile_named(profile);
        test::serve_runtime(m_fake, p, 21, runtime_for(p));
        const QByteArray script = "#!/bin/bash\r\necho caf\xe9 \xff\rstill one line\r\nexit 0\r\n";
        const QByteArray batch = "@echo off\r\ncall java\r\n";
        const QString zip = make_pack({ArchiveEntry{ArchiveEntry::File, "Pack/start.sh", script, {}, 0755},
                                       ArchiveEntry{ArchiveEntry::File, "Pack/run.sh", script, {}, 0750},
                                       pack_file("Pack/start.bat", batch), pack_file("Pack/tools/other.sh", script)});
        const QString dir = new_dir("server");
        QStringList reports;
        install(dir, zip, reports, p);

        const bool shell = !p.is_windows();
        const QByteArray lf = "#!/bin/bash\necho caf\xe9 \xff\rstill one line\nexit 0\n";
        QCOMPARE(test::read_file(dir + u"/start.sh"_s), shell ? lf : script);
        QCOMPARE(test::read_file(dir + u"/run.sh"_s), shell ? lf : script);
        QCOMPARE(test::mode_of(dir + u"/start.sh"_s), 0755);
        QCOMPARE(test::mode_of(dir + u"/run.sh"_s), 0750);
        QCOMPARE(test::read_file(dir + u"/start.bat"_s), batch);
        QCOMPARE(test::read_file(dir + u"/tools/other.sh"_s), script);
        if (!shell)
            return;
        // A script put back with CR LF after the installation is mended at the start.
        test::write_file(dir + u"/start.sh"_s, "echo \"ran in $PWD\"\r\n");
        const auto child = launch::start_modpack_server(dir, 2);
        QByteArray out;
        char buf[256];
        for (qint64 n; (n = child->read_output(buf, sizeof buf)) > 0;)
            out.append(buf, n);
        child->wait(std::chrono::seconds(5));
        QCOMPARE(out, "ran in " + QFileInfo(dir).canonicalFilePath().toUtf8() + "\n");
        QCOMPARE(child->exit_code(), 0);
    }
};

QTEST_GUILESS_MAIN(TestModpackZip)
#include "test_modpack_zip.moc"
