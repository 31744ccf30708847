// Reading a game server's answer to a change: done, or refused in the server's words.

#include "core/rcon/rcon_reply.h"

#include <QtTest>

using namespace hy;

class TestRconReply : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void read_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("line");
        QTest::addRow("added") << "Added Steve to the whitelist" << false << "Added Steve to the whitelist";
        QTest::addRow("removed") << "Removed Steve from the whitelist" << false << "Removed Steve from the whitelist";
        QTest::addRow("made operator") << "Made Steve a server operator" << false << "Made Steve a server operator";
        QTest::addRow("empty: cannot tell, taken as done") << "" << false << "";
        QTest::addRow("unknown player") << "That player does not exist" << true << "That player does not exist";
        QTest::addRow("already operator") << "Nothing changed. The player already is an operator" << true
                                          << "Nothing changed. The player already is an operator";
        QTest::addRow("already whitelisted")
            << "Player is already whitelisted" << true << "Player is already whitelisted";
        QTest::addRow("not whitelisted") << "Player is not whitelisted" << true << "Player is not whitelisted";
        QTest::addRow("syntax") << "Unknown or incomplete command, see below for error\nwhitelist add<--[HERE]" << true
                                << "Unknown or incomplete command, see below for error whitelist add<--[HERE]";
        QTest::addRow("letter case") << "NOTHING CHANGED" << true << "NOTHING CHANGED";
        QTest::addRow("colour codes and blanks") << QStringLiteral("  \u00a7cThat player does not exist\u00a7r \r\n")
                                                 << true << "That player does not exist";
        QTest::addRow("markup stays text")
            << "Added <b>Steve</b> to the whitelist" << false << "Added <b>Steve</b> to the whitelist";
    }

    void read()
    {
        QFETCH(QString, reply);
        QFETCH(bool, refused);
        QFETCH(QString, line);
        const auto v = rcon_reply::read(reply);
        QCOMPARE(v.refused, refused);
        QCOMPARE(v.line, line);
    }
};

QTEST_MAIN(TestRconReply)
#include "test_rcon_reply.moc"
