// Reading and setting keys of server.properties by their line rules.

#include "core/platform/platform_profile.h"
#include "core/server/server_properties.h"
#include "support/test_support.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace hy;
using platform::PlatformProfile;

class TestServerProperties : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void read_prop_bool_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<bool>("expected");

        QTest::addRow("no file gives the default") << QByteArray() << true << true;
        QTest::addRow("no line of the key gives the default") << QByteArray("motd=x\n") << true << true;
        QTest::addRow("true") << QByteArray("white-list=true\n") << false << true;
        QTest::addRow("TRUE in capitals") << QByteArray("white-list=TRUE") << false << true;
        QTest::addRow("blanks around the value") << QByteArray("white-list= \ttrue \r\n") << false << true;
        QTest::addRow("yes is false") << QByteArray("white-list=yes\n") << true << false;
        QTest::addRow("blank before = is another key") << QByteArray("white-list =false\n") << true << true;
        QTest::addRow("blank before the key is another key") << QByteArray(" white-list=true\n") << false << false;
        QTest::addRow("a longer key is another key") << QByteArray("white-list-x=true\n") << false << false;
        QTest::addRow("the first line counts") << QByteArray("white-list=false\nwhite-list=true\n") << true << false;
        QTest::addRow("lone CR breaks lines") << QByteArray("motd=a\rwhite-list=true\r") << false << true;
    }

    void read_prop_bool()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, fallback);
        QFETCH(bool, expected);
        QTemporaryDir dir;
        const QString path = server_properties::props_path(dir.path());
        if (!content.isNull())
            test::write_file(path, content);
        QCOMPARE(server_properties::read_prop_bool(path, QStringLiteral("white-list"), fallback), expected);
    }

    void set_prop_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("windows");
        QTest::addColumn<QByteArray>("after");

        QTest::addRow("every line of the key is rewritten")
            << QByteArray("#Minecraft server properties\nonline-mode=true\nmotd=A\nonline-mode=true\n")
            << QStringLiteral("false") << false
            << QByteArray("#Minecraft server properties\nonline-mode=false\nmotd=A\nonline-mode=false\n");
        QTest::addRow("blank before = is not the key: appended")
            << QByteArray("online-mode =true\n") << QStringLiteral("false") << false
            << QByteArray("online-mode =true\nonline-mode=false\n");
        QTest::addRow("missing final line break added")
            << QByteArray("motd=A") << QStringLiteral("true") << false << QByteArray("motd=A\nonline-mode=true\n");
        QTest::addRow("empty file") << QByteArray("") << QStringLiteral("true") << false
                                    << QByteArray("online-mode=true\n");
        QTest::addRow("every line break becomes the profile's")
            << QByteArray("a=1\rb=2\r\nonline-mode=true\nc=3") << QStringLiteral("false") << true
            << QByteArray("a=1\r\nb=2\r\nonline-mode=false\r\nc=3\r\n");
        QTest::addRow("bytes that are not UTF-8 are kept")
            << QByteArray("motd=Caf\xE9 \xFF\xFE\nonline-mode=true\n") << QStringLiteral("false") << false
            << QByteArray("motd=Caf\xE9 \xFF\xFE\nonline-mode=false\n");
    }

    void set_prop()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, value);
        QFETCH(bool, windows);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = server_properties::props_path(dir.path());
        test::write_file(path, before);
        server_properties::set_prop(path, QStringLiteral("online-mode"), value,
                                    windows ? PlatformProfile::windows() : PlatformProfile::linux());
        QCOMPARE(test::read_file(path), after);
        // It holds the RCON password.
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFileInfo(path).permissions() & others, QFileDevice::Permissions());
    }

    void set_prop_leaves_a_missing_file_missing()
    {
        QTemporaryDir dir;
        const QString path = server_properties::props_path(dir.path());
        server_properties::set_prop(path, QStringLiteral("online-mode"), QStringLiteral("false"));
        QVERIFY(!QFileInfo::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestServerProperties)
#include "test_server_properties.moc"
