// The Playit agent download against the loopback fake: the size rule, the digest
// check before anything is written, failures that leave an earlier file alone, the
// platform's file and asset names, and starting the agent detached.

#include "core/base/error.h"
#include "core/net/playit.h"
#include "fakes/http_fake.h"
#include "support/test_support.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <signal.h>

using namespace hy;
using hy::platform::PlatformProfile;
using hy::test::HttpFake;

namespace {

PlatformProfile profile_named(const QString& name)
{
    return name == QLatin1String("windows") ? PlatformProfile::windows() : PlatformProfile::linux();
}

QByteArray sha256_hex(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

QStringList listing(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestPlayit : public QObject {
    Q_OBJECT

    HttpFake m_fake;
    // Larger than the size limit, so that a copy written here would itself be kept.
    const QByteArray m_agent = HttpFake::pattern(0, 1500000);

    static QString asset_path(const PlatformProfile& p)
    {
        return QStringLiteral("/playit/") + QString::fromStdString(p.playit_asset);
    }

    // The release document: a decoy entry for another file first, then the asset in
    // the form `kind` asks for.
    QByteArray release_json(const PlatformProfile& p, const QString& kind) const
    {
        const QByteArray asset = QByteArray::fromStdString(p.playit_asset);
        QByteArray entry;
        if (kind == QLatin1String("good"))
            entry = "{\"name\": \"" + asset + "\", \"digest\": \"sha256:" + sha256_hex(m_agent) + "\"}";
        else if (kind == QLatin1String("wrong"))
            entry = "{\"name\": \"" + asset + "\", \"digest\": \"sha256:" + sha256_hex("something else") + "\"}";
        else if (kind == QLatin1String("none"))
            entry = "{\"name\": \"" + asset + "\", \"size\": 1500000}";
        else
            entry = "{\"name\": \"playit-other-platform\", \"digest\": \"sha256:" + sha256_hex(m_agent) + "\"}";
        return "{\"tag_name\": \"v1.0\", \"assets\": [{\"name\": \"" + asset +
               ".sig\", \"digest\": \"sha256:" + sha256_hex("decoy") + "\"}, " + entry + "]}";
    }

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("HEARTHYARD_PLAYIT_EXE_URL", m_fake.url(QStringLiteral("/playit/")).toUtf8());
        qputenv("HEARTHYARD_PLAYIT_RELEASE_API", m_fake.url(QStringLiteral("/playit/release.json")).toUtf8());
    }

    void init() { m_fake.clear(); }

    void ensure_playit_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<qint64>("earlier");  // size of an agent file already there; -1: none
        QTest::addColumn<int>("status");      // of the agent's download
        QTest::addColumn<QString>("release"); // good, wrong, none (no digest), unlisted, error
        QTest::addColumn<int>("downloads");   // requests for the agent expected
        QTest::addColumn<QString>("failure"); // part of the error; empty: success

        const qint64 limit = playit::MIN_AGENT_SIZE;
        QTest::addRow("no agent yet") << "linux" << qint64(-1) << 200 << "good" << 1 << "";
        QTest::addRow("exactly the limit counts as missing") << "linux" << limit << 200 << "good" << 1 << "";
        QTest::addRow("an empty file counts as missing") << "linux" << qint64(0) << 200 << "good" << 1 << "";
        QTest::addRow("one byte over the limit: no request") << "linux" << limit + 1 << 404 << "error" << 0 << "";
        QTest::addRow("windows file and asset") << "windows" << qint64(-1) << 200 << "good" << 1 << "";
        QTest::addRow("error status keeps the earlier file")
            << "linux" << qint64(4096) << 404 << "good" << 1 << "HTTP 404";
        QTest::addRow("mismatch writes nothing") << "linux" << qint64(-1) << 200 << "wrong" << 1 << "does not match";
        QTest::addRow("mismatch keeps the earlier file") << "linux" << limit << 200 << "wrong" << 1 << "does not match";
        QTest::addRow("no digest: not even downloaded")
            << "linux" << qint64(-1) << 200 << "none" << 0 << "no SHA-256 digest for playit-linux-amd64";
        QTest::addRow("asset not in the release")
            << "linux" << qint64(4096) << 200 << "unlisted" << 0 << "lists no file named playit-linux-amd64";
        QTest::addRow("release document unavailable") << "linux" << qint64(-1) << 200 << "error" << 0 << "HTTP 503";
    }

    void ensure_playit()
    {
        QFETCH(QString, profile);
        QFETCH(qint64, earlier);
        QFETCH(int, status);
        QFETCH(QString, release);
        QFETCH(int, downloads);
        QFETCH(QString, failure);
        const PlatformProfile p = profile_named(profile);

        const QString release_path = QStringLiteral("/playit/release.json");
        if (release == QLatin1String("error"))
            m_fake.json(release_path, "{\"message\": \"rate limited\"}", 503);
        else
            m_fake.json(release_path, release_json(p, release));
        m_fake.body(asset_path(p), status == 200 ? m_agent : QByteArray("not found"), status);

        QTemporaryDir server;
        QVERIFY(server.isValid());
        const QString tools = QDir(server.path()).filePath(QStringLiteral("tools"));
        const QString agent = QDir(tools).filePath(QString::fromStdString(p.playit_file));
        const QByteArray before = earlier < 0 ? QByteArray() : QByteArray(earlier, 'e');
        if (earlier >= 0)
            test::write_file(agent, before);
        const QStringList listed_before = listing(tools);

        QString error;
        QString returned;
        try {
            returned = playit::ensure_playit(server.path(), p);
        } catch (const Error& e) {
            error = e.message();
        }

        QCOMPARE(m_fake.hits(asset_path(p)), downloads);
        if (!failure.isEmpty()) {
            QVERIFY2(error.contains(failure), qPrintable(error));
            QVERIFY(QFileInfo(tools).isDir()); // made before anything else, and kept
            QCOMPARE(listing(tools), listed_before);
            QCOMPARE(test::read_file(agent), before);
            QCOMPARE(QFileInfo::exists(agent), earlier >= 0);
            return;
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(returned, agent);
        if (downloads == 0) {
            QCOMPARE(m_fake.hits(release_path), 0);
            QCOMPARE(test::read_file(agent), before);
            return;
        }
        QCOMPARE(test::read_file(agent), m_agent);
        QCOMPARE(listing(tools), QStringList{QString::fromStdString(p.playit_file)});
        if (!p.is_windows()) {
            namespace fs = std::filesystem;
            QCOMPARE(fs::status(agent.toStdString()).permissions() & fs::perms::mask, fs::perms(0755));
        }
    }

    // The agent is started and the call returns while it still runs; what it prints
    // goes to playit.log beside it.
    void start_agent_detached()
    {
        QTemporaryDir server;
        QVERIFY(server.isValid());
        const QString agent = playit::agent_path(server.path());
        const QString marker = server.filePath(QStringLiteral("pid"));
        test::write_file(agent,
                         "#!/bin/sh\necho agent says hello\necho $$ > '" + marker.toUtf8() + "'\nexec sleep 30\n");
        QFile::setPermissions(agent, QFile::permissions(agent) | QFileDevice::ExeOwner);

        playit::start_agent(agent);

        QTRY_VERIFY_WITH_TIMEOUT(test::read_file(marker).endsWith('\n'), 10000);
        const pid_t pid = test::read_file(marker).trimmed().toInt();
        QVERIFY(pid > 0);
        const bool running = ::kill(pid, 0) == 0;
        ::kill(pid, SIGKILL);
        QVERIFY(running);
        const QString log = QFileInfo(agent).dir().filePath(QStringLiteral("playit.log"));
        QTRY_COMPARE_WITH_TIMEOUT(test::read_file(log), QByteArray("agent says hello\n"), 10000);
    }

    // The agent prints its claim link among other lines, coloured when it thinks it
    // talks to a terminal; the last one printed is the one that counts.
    void claim_link_data()
    {
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("link"); // empty: none
        QTest::addRow("plain") << "starting agent\nVisit link to setup https://playit.gg/claim/3f2a9c1b\n"
                               << "https://playit.gg/claim/3f2a9c1b";
        QTest::addRow("coloured, with a full stop") << "\x1b[1;32mVisit https://playit.gg/claim/ab-12_CD\x1b[0m.\n"
                                                    << "https://playit.gg/claim/ab-12_CD";
        QTest::addRow("the last of two") << "https://playit.gg/claim/old\nrestarted\nhttps://playit.gg/claim/new\n"
                                         << "https://playit.gg/claim/new";
        QTest::addRow("in a path, with a port") << "open https://127.0.0.1:8080/login/claim/xyz now"
                                                << "https://127.0.0.1:8080/login/claim/xyz";
        QTest::addRow("no link yet") << "starting agent\nconnecting\n"
                                     << "";
        QTest::addRow("plain http is not taken") << "http://playit.gg/claim/abc"
                                                 << "";
        QTest::addRow("another address") << "see https://playit.gg/account/tunnels"
                                         << "";
        QTest::addRow("markup stays out") << "https://playit.gg/claim/abc<b>x</b>"
                                          << "https://playit.gg/claim/abc";
    }

    void claim_link()
    {
        QFETCH(QString, log);
        QFETCH(QString, link);
        QCOMPARE(playit::claim_link(log).value_or(QString()), link);
    }

    void start_agent_failure_names_the_reason()
    {
        QTemporaryDir server;
        QVERIFY(server.isValid());
        const QString agent = playit::agent_path(server.path());
        test::write_file(agent, "not a program"); // not executable
        QString error;
        try {
            playit::start_agent(agent);
        } catch (const Error& e) {
            error = e.message();
        }
        QVERIFY2(error.contains(agent), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestPlayit)
#include "test_playit.moc"
