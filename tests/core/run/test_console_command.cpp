// Console commands: the typed line made a command, why a command cannot be sent, and
// the exchange against the fake game server with the plain replies for every failure.

#include "core/run/console_command.h"
#include "support/fake_server_folder.h"
#include "support/test_support.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace hy;
using namespace Qt::Literals::StringLiterals;
using console_command::Conditions;
using console_command::Target;
using Kind = rcon::RconError::Kind;

namespace {

Target target_of(const test::FakeServerFolder& srv, const QString& command)
{
    Target t;
    t.server_dir = srv.dir;
    t.rcon_port = srv.rcon_port;
    t.password = srv.password;
    t.command = command;
    t.timeouts.read = std::chrono::milliseconds(800);
    t.timeouts.total = std::chrono::milliseconds(2000);
    return t;
}

} // namespace

class TestConsoleCommand : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    int m_folders = 0;
    QString new_folder() { return m_tmp.filePath(QStringLiteral("s%1").arg(++m_folders)); }

private Q_SLOTS:
    void prepare_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("command"); // empty: nothing to send
        QTest::addRow("plain") << u"list"_s << u"list"_s;
        QTest::addRow("leading slash dropped") << u"/say hi"_s << u"say hi"_s;
        QTest::addRow("only one slash dropped") << u"//wand"_s << u"/wand"_s;
        QTest::addRow("trimmed") << u"  /  weather clear  "_s << u"weather clear"_s;
        QTest::addRow("empty") << u""_s << u""_s;
        QTest::addRow("blank") << u"   "_s << u""_s;
        QTest::addRow("a slash alone") << u" / "_s << u""_s;
    }

    void prepare()
    {
        QFETCH(QString, typed);
        QFETCH(QString, command);
        const auto got = console_command::prepare(typed);
        QCOMPARE(got.value_or(QString()), command);
        QCOMPARE(got.has_value(), !command.isEmpty());
    }

    void refusal_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("password");
        QTest::addColumn<QString>("says"); // a fragment of the reason; empty: may send
        QTest::addRow("all there") << true << true << true << u""_s;
        QTest::addRow("not running comes first") << false << false << false << u"not running"_s;
        QTest::addRow("rcon off") << true << false << true << u"not enabled in server.properties"_s;
        QTest::addRow("no password") << true << true << false << u"rcon_password.txt"_s;
    }

    void refusal()
    {
        QFETCH(bool, running);
        QFETCH(bool, enabled);
        QFETCH(bool, password);
        QFETCH(QString, says);
        const auto why = console_command::refusal(Conditions{running, enabled, password});
        QCOMPARE(why.has_value(), !says.isEmpty());
        if (why)
            QVERIFY2(why->contains(says), qPrintable(*why));
    }

    // Each case against a fake server started for it.
    void send_data()
    {
        QTest::addColumn<QString>("mode"); // how the fake is run
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("says");
        QTest::addRow("reply") << u"normal"_s << u"list"_s << true << u"There are 0 of a max of 20 players online"_s;
        QTest::addRow("not running") << u"none"_s << u"list"_s << false << u"not running"_s;
        QTest::addRow("rcon off in server.properties")
            << u"rcon-off"_s << u"list"_s << false << u"not enabled in server.properties"_s;
        QTest::addRow("wrong password") << u"wrong-password"_s << u"list"_s << false << u"Wrong RCON password"_s;
        QTest::addRow("port closed") << u"no-rcon"_s << u"list"_s << false << u"not reachable on port"_s;
        QTest::addRow("silent peer") << u"silent"_s << u"list"_s << false << u"No answer from the server within "_s;
    }

    void send()
    {
        QFETCH(QString, mode);
        QFETCH(QString, command);
        QFETCH(bool, ok);
        QFETCH(QString, says);
        test::FakeServerOptions options;
        options.enable_rcon = mode != QLatin1String("rcon-off");
        const auto srv = test::make_fake_server_folder(new_folder(), options);
        Target t = target_of(srv, command);
        if (mode == QLatin1String("wrong-password"))
            t.password = QStringLiteral("not-it");

        QStringList env{QStringLiteral("HY_FAKE_LIFETIME=30")};
        if (mode == QLatin1String("no-rcon"))
            env << QStringLiteral("HY_FAKE_NO_RCON=1");
        if (mode == QLatin1String("silent"))
            env << QStringLiteral("HY_FAKE_SILENT_RCON=1");
        std::unique_ptr<test::FakeServerProcess> server;
        if (mode != QLatin1String("none"))
            server = std::make_unique<test::FakeServerProcess>(srv, env,
                                                               options.enable_rcon && mode != QLatin1String("no-rcon"));

        const auto outcome = console_command::send(t);
        QCOMPARE(outcome.ok, ok);
        QVERIFY2(outcome.text.contains(says), qPrintable(outcome.text));
    }
};

QTEST_GUILESS_MAIN(TestConsoleCommand)
#include "test_console_command.moc"
