// The firewall readers over output captured in the form ufw, firewall-cmd and nft
// print it.
#include "core/net/firewall.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using hy::firewall::State;
using hy::firewall::Verdict;

Q_DECLARE_METATYPE(hy::firewall::State)

namespace {

const char* kUfwHeader = "Status: active\n"
                         "Logging: on (low)\n"
                         "Default: deny (incoming), allow (outgoing), disabled (routed)\n"
                         "New profiles: skip\n"
                         "\n"
                         "To                         Action      From\n"
                         "--                         ------      ----\n";

QString ufw_output(const char* rules, const char* header = kUfwHeader)
{
    return QString::fromLatin1(header) + QString::fromLatin1(rules);
}

const char* kFirewalldZone = "public (active)\n"
                             "  target: default\n"
                             "  icmp-block-inversion: no\n"
                             "  interfaces: eth0\n"
                             "  sources: \n"
                             "  services: dhcpv6-client ssh\n"
                             "  ports: %PORTS%\n"
                             "  protocols: \n"
                             "  forward: yes\n"
                             "  masquerade: no\n"
                             "  forward-ports: \n"
                             "  source-ports: \n"
                             "  icmp-blocks: \n"
                             "  rich rules: \n";

QString zone(const char* ports, const char* target = "default")
{
    QString z = QString::fromLatin1(kFirewalldZone).replace(QStringLiteral("%PORTS%"), QString::fromLatin1(ports));
    return z.replace(QStringLiteral("target: default"), QStringLiteral("target: ") + QString::fromLatin1(target));
}

// An input chain in the layout of `nft list ruleset`.
QString nft_input(const char* policy, const char* rules, const char* family = "inet")
{
    return QStringLiteral("table %1 filter {\n"
                          "\tchain input {\n"
                          "\t\ttype filter hook input priority filter; policy %2;\n"
                          "%3"
                          "\t}\n"
                          "\n"
                          "\tchain forward {\n"
                          "\t\ttype filter hook forward priority filter; policy drop;\n"
                          "\t}\n"
                          "}\n")
        .arg(QString::fromLatin1(family), QString::fromLatin1(policy), QString::fromLatin1(rules));
}

const char* kNetshOn = "\r\nPrivate Profile Settings: \r\n"
                       "----------------------------------------------------------------------\r\n"
                       "State                                 ON\r\n"
                       "Ok.\r\n";

// One inbound rule in the layout of `netsh advfirewall firewall show rule ... verbose`.
QString netsh_rule(const char* name, const char* action, const char* protocol, const char* local_port,
                   const char* program = "Any", const char* remote = "Any", const char* enabled = "Yes")
{
    return QStringLiteral("\r\nRule Name:                            %1\r\n"
                          "----------------------------------------------------------------------\r\n"
                          "Enabled:                              %2\r\n"
                          "Direction:                            In\r\n"
                          "Profiles:                             Domain,Private,Public\r\n"
                          "Grouping:                             \r\n"
                          "LocalIP:                              Any\r\n"
                          "RemoteIP:                             %3\r\n"
                          "Protocol:                             %4\r\n"
                          "LocalPort:                            %5\r\n"
                          "RemotePort:                           Any\r\n"
                          "Edge traversal:                       No\r\n"
                          "Program:                              %6\r\n"
                          "InterfaceTypes:                       Any\r\n"
                          "Security:                             NotRequired\r\n"
                          "Rule source:                          Local Setting\r\n"
                          "Action:                               %7\r\n")
        .arg(QString::fromLatin1(name), QString::fromLatin1(enabled), QString::fromLatin1(remote),
             QString::fromLatin1(protocol), QString::fromLatin1(local_port), QString::fromLatin1(program),
             QString::fromLatin1(action));
}

const char* kJava = "C:\\Users\\ana\\.hearthyard\\servers\\abc\\runtime\\java\\jdk-21\\bin\\java.exe";

} // namespace

class TestFirewall : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ufw_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("command");
        const QString open = QStringLiteral("sudo ufw allow 25565/tcp");
        QTest::addRow("inactive") << QStringLiteral("Status: inactive\n") << 0 << State::Inactive << QString();
        QTest::addRow("not root") << QStringLiteral("ERROR: You need to be root to run this script\n") << 1
                                  << State::Unknown << open;
        QTest::addRow("port allowed") << ufw_output("22/tcp                     ALLOW IN    Anywhere\n"
                                                    "25565/tcp                  ALLOW IN    Anywhere\n"
                                                    "25565/tcp (v6)             ALLOW IN    Anywhere (v6)\n")
                                      << 0 << State::Allows << QString();
        QTest::addRow("allowed without protocol")
            << ufw_output("25565                      ALLOW IN    Anywhere\n") << 0 << State::Allows << QString();
        QTest::addRow("range allowed") << ufw_output("25560:25570/tcp            ALLOW IN    Anywhere\n") << 0
                                       << State::Allows << QString();
        QTest::addRow("list allowed") << ufw_output("22,80,25565/tcp            ALLOW IN    Anywhere\n") << 0
                                      << State::Allows << QString();
        QTest::addRow("only udp allowed")
            << ufw_output("25565/udp                  ALLOW IN    Anywhere\n") << 0 << State::Blocks << open;
        QTest::addRow("only from the LAN")
            << ufw_output("25565/tcp                  ALLOW IN    192.168.1.0/24\n") << 0 << State::Blocks << open;
        QTest::addRow("only over IPv6") << ufw_output("25565/tcp (v6)             ALLOW IN    Anywhere (v6)\n") << 0
                                        << State::Blocks << open;
        QTest::addRow("other ports only")
            << ufw_output("22/tcp                     ALLOW IN    Anywhere\n") << 0 << State::Blocks << open;
        QTest::addRow("deny before allow") << ufw_output("25565/tcp                  DENY IN     Anywhere\n"
                                                         "25565/tcp                  ALLOW IN    Anywhere\n")
                                           << 0 << State::Blocks << open;
        QTest::addRow("limit lets in") << ufw_output("25565/tcp                  LIMIT IN    Anywhere\n") << 0
                                       << State::Allows << QString();
        QTest::addRow("default allows incoming")
            << ufw_output("",
                          "Status: active\nDefault: allow (incoming), allow (outgoing), disabled (routed)\n\n"
                          "To                         Action      From\n--                         ------      ----\n")
            << 0 << State::Allows << QString();
        QTest::addRow("plain status, no rule: ufw's default denies")
            << ufw_output("22/tcp                     ALLOW       Anywhere\n",
                          "Status: active\n\nTo                         Action      From\n--                         "
                          "------      ----\n")
            << 0 << State::Blocks << open;
        QTest::addRow("garbage") << QStringLiteral("something else\n") << 0 << State::Unknown << open;
    }
    void ufw()
    {
        QFETCH(QString, output);
        QFETCH(int, exit_code);
        QFETCH(State, state);
        QFETCH(QString, command);
        const Verdict v = hy::firewall::parse_ufw_status(output, exit_code, 25565);
        QCOMPARE(v.state, state);
        QCOMPARE(v.open_command, command);
        QCOMPARE(v.tool, QStringLiteral("ufw"));
    }

    void firewalld_data()
    {
        QTest::addColumn<QString>("state_output");
        QTest::addColumn<int>("state_exit");
        QTest::addColumn<QString>("list_all");
        QTest::addColumn<State>("state");
        QTest::addRow("not running") << QStringLiteral("not running\n") << 252 << QString() << State::Inactive;
        QTest::addRow("port open") << QStringLiteral("running\n") << 0 << zone("8080/tcp 25565/tcp") << State::Allows;
        QTest::addRow("range open") << QStringLiteral("running\n") << 0 << zone("25000-26000/tcp") << State::Allows;
        QTest::addRow("udp only") << QStringLiteral("running\n") << 0 << zone("25565/udp") << State::Blocks;
        QTest::addRow("nothing open") << QStringLiteral("running\n") << 0 << zone("") << State::Blocks;
        QTest::addRow("zone accepts everything")
            << QStringLiteral("running\n") << 0 << zone("", "ACCEPT") << State::Allows;
        QTest::addRow("zone unreadable") << QStringLiteral("running\n") << 0
                                         << QStringLiteral("Authorization failed.\n") << State::Unknown;
    }
    void firewalld()
    {
        QFETCH(QString, state_output);
        QFETCH(int, state_exit);
        QFETCH(QString, list_all);
        QFETCH(State, state);
        const Verdict v = hy::firewall::parse_firewalld(state_output, state_exit, list_all, 25565);
        QCOMPARE(v.state, state);
        if (state == State::Blocks)
            QCOMPARE(
                v.open_command,
                QStringLiteral("sudo firewall-cmd --permanent --add-port=25565/tcp && sudo firewall-cmd --reload"));
    }

    void firewalld_service_for_the_game()
    {
        QString z = zone("");
        z.replace(QStringLiteral("services: dhcpv6-client ssh"), QStringLiteral("services: minecraft ssh"));
        QCOMPARE(hy::firewall::parse_firewalld(QStringLiteral("running"), 0, z, 25565).state, State::Allows);
        // The service opens the game's usual port only.
        QCOMPARE(hy::firewall::parse_firewalld(QStringLiteral("running"), 0, z, 25566).state, State::Blocks);
    }

    void netsh_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("rules");
        QTest::addColumn<State>("expected");
        const QString on = QString::fromLatin1(kNetshOn);
        QTest::addRow("firewall off") << QString(on).replace(QStringLiteral("ON"), QStringLiteral("OFF")) << QString()
                                      << State::Inactive;
        QTest::addRow("state not understood")
            << QStringLiteral("The requested operation requires elevation.") << QString() << State::Unknown;
        QTest::addRow("no rules: inbound blocked")
            << on << QStringLiteral("No rules match the specified criteria.") << State::Blocks;
        QTest::addRow("port rule") << on << netsh_rule("Hearthyard 25565", "Allow", "TCP", "25565") << State::Allows;
        QTest::addRow("port range rule") << on << netsh_rule("Games", "Allow", "TCP", "25000-26000") << State::Allows;
        QTest::addRow("udp only") << on << netsh_rule("Games", "Allow", "UDP", "25565") << State::Blocks;
        QTest::addRow("this server's java") << on << netsh_rule("Java", "Allow", "Any", "Any", kJava) << State::Allows;
        QTest::addRow("another java") << on
                                      << netsh_rule("Java", "Allow", "Any", "Any",
                                                    "C:\\Program Files\\Java\\bin\\java.exe")
                                      << State::Blocks;
        QTest::addRow("local subnet only")
            << on << netsh_rule("LAN", "Allow", "TCP", "25565", "Any", "LocalSubnet") << State::Blocks;
        QTest::addRow("disabled rule") << on << netsh_rule("Off", "Allow", "TCP", "25565", "Any", "Any", "No")
                                       << State::Blocks;
        QTest::addRow("block wins over allow")
            << on
            << netsh_rule("Allow", "Allow", "TCP", "25565") + netsh_rule("Java blocked", "Block", "TCP", "Any", kJava)
            << State::Blocks;
    }
    void netsh()
    {
        QFETCH(QString, state);
        QFETCH(QString, rules);
        QFETCH(State, expected);
        const Verdict v = hy::firewall::parse_netsh(state, rules, 25565, QString::fromLatin1(kJava));
        QCOMPARE(v.state, expected);
        if (expected == State::Blocks)
            QCOMPARE(v.open_command, QStringLiteral("netsh advfirewall firewall add rule name=\"Hearthyard 25565\" "
                                                    "dir=in action=allow protocol=TCP localport=25565"));
    }

    // Which tool is asked, found in a folder of stand-in tools that print captured
    // output: ufw first; past an inactive ufw, firewalld; then nftables; none at all.
    void reading_the_tools_data()
    {
        QTest::addColumn<QStringList>("tools"); // name=output=exit code
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("tool");
        QTest::addRow("none installed") << QStringList{} << State::NotInstalled << QString();
        QTest::addRow("ufw active") << QStringList{u8"ufw=Status: active\nDefault: deny (incoming)\n=0", u8"nft==0"}
                                    << State::Blocks << QStringLiteral("ufw");
        QTest::addRow("ufw inactive, firewalld runs")
            << QStringList{u8"ufw=Status: inactive\n=0", u8"firewall-cmd=running\n=0"} << State::Unknown
            << QStringLiteral("firewalld");
        QTest::addRow("nftables only") << QStringList{u8"nft=Error: Operation not permitted\n=1"} << State::Unknown
                                       << QStringLiteral("nftables");
    }
    void reading_the_tools()
    {
        QFETCH(QStringList, tools);
        QFETCH(State, state);
        QFETCH(QString, tool);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const QString& t : tools) {
            const QStringList parts = t.split(QLatin1Char('='));
            QFile f(dir.filePath(parts[0]));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\nprintf '" + parts[1].toUtf8() + "'\nexit " + parts[2].toUtf8() + "\n");
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        const Verdict v = hy::firewall::read_local_firewall(25565, QString(), {dir.path()});
        QCOMPARE(v.state, state);
        QCOMPARE(v.tool, tool);
    }

    void nft_data()
    {
        QTest::addColumn<QString>("ruleset");
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("command");
        const QString open = QStringLiteral("sudo nft insert rule inet filter input tcp dport 25565 accept");
        QTest::addRow("empty ruleset") << QString() << 0 << State::Inactive << QString();
        QTest::addRow("not permitted") << QStringLiteral("Operation not permitted\n") << 1 << State::Unknown << open;
        QTest::addRow("accepting policy") << nft_input("accept", "") << 0 << State::Allows << QString();
        QTest::addRow("dropping policy, port open")
            << nft_input("drop", "\t\tct state established,related accept\n"
                                 "\t\tiif \"lo\" accept\n"
                                 "\t\ttcp dport 22 accept\n"
                                 "\t\ttcp dport 25565 counter packets 3 bytes 180 accept\n")
            << 0 << State::Allows << QString();
        QTest::addRow("port in a set") << nft_input("drop", "\t\ttcp dport { 22, 80, 25565 } accept\n") << 0
                                       << State::Allows << QString();
        QTest::addRow("port in a range") << nft_input("drop", "\t\ttcp dport 25000-26000 accept\n") << 0
                                         << State::Allows << QString();
        QTest::addRow("dropping policy, other ports") << nft_input("drop", "\t\tct state established,related accept\n"
                                                                           "\t\tiif \"lo\" accept\n"
                                                                           "\t\ttcp dport 22 accept\n"
                                                                           "\t\tudp dport 25565 accept\n")
                                                      << 0 << State::Blocks << open;
        QTest::addRow("final reject") << nft_input("accept", "\t\ttcp dport 22 accept\n"
                                                             "\t\treject with icmpx type port-unreachable\n")
                                      << 0 << State::Blocks << open;
        QTest::addRow("drop for the port")
            << nft_input("accept", "\t\ttcp dport 25565 drop\n") << 0 << State::Blocks << open;
        QTest::addRow("ip table") << nft_input("drop", "", "ip") << 0 << State::Blocks
                                  << QStringLiteral("sudo nft insert rule ip filter input tcp dport 25565 accept");
        QTest::addRow("only an ip6 table") << nft_input("drop", "", "ip6") << 0 << State::Inactive << QString();
        QTest::addRow("accept from some sources only, else drop")
            << nft_input("drop", "\t\tip saddr 10.0.0.0/8 accept\n") << 0 << State::Unknown << open;
        QTest::addRow("a source rule before the accept does not matter")
            << nft_input("drop", "\t\tip saddr 10.0.0.0/8 accept\n"
                                 "\t\ttcp dport 25565 accept\n")
            << 0 << State::Allows << QString();
        QTest::addRow("jump to a chain that accepts")
            << QStringLiteral("table inet filter {\n"
                              "\tchain input {\n"
                              "\t\ttype filter hook input priority filter; policy drop;\n"
                              "\t\tjump game\n"
                              "\t}\n"
                              "\tchain game {\n"
                              "\t\ttcp dport 25565 accept\n"
                              "\t}\n"
                              "}\n")
            << 0 << State::Allows << QString();
        QTest::addRow("a second input chain drops")
            << nft_input("accept", "") + QStringLiteral("table ip other {\n"
                                                        "\tchain in {\n"
                                                        "\t\ttype filter hook input priority 10; policy drop;\n"
                                                        "\t}\n"
                                                        "}\n")
            << 0 << State::Blocks << QStringLiteral("sudo nft insert rule ip other in tcp dport 25565 accept");
    }
    void nft()
    {
        QFETCH(QString, ruleset);
        QFETCH(int, exit_code);
        QFETCH(State, state);
        QFETCH(QString, command);
        const Verdict v = hy::firewall::parse_nft_ruleset(ruleset, exit_code, 25565);
        QCOMPARE(v.state, state);
        QCOMPARE(v.open_command, command);
    }
};

QTEST_GUILESS_MAIN(TestFirewall)
#include "test_firewall.moc"
