// A pack's own restart loop switched off while the application restarts the server,
// and put back as the pack wrote it.

#include "core/base/json_io.h"
#include "core/server/pack_restart.h"
#include "support/test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace hy;

class TestPackRestart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void apply_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ours_on");
        QTest::addColumn<QString>("remembered"); // "-": none
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("remembered_after");

        const QString pack = QStringLiteral("MINECRAFT_VERSION=1.20.1\nRESTART=true\nWAIT_FOR_USER_INPUT=false\n");
        QTest::addRow("ours on: off, the pack's value kept")
            << pack << true << "-"
            << "MINECRAFT_VERSION=1.20.1\nRESTART=false\nWAIT_FOR_USER_INPUT=false\n"
            << "true";
        QTest::addRow("quoted value stays quoted") << "RESTART=\"true\"\n"
                                                   << true << "-"
                                                   << "RESTART=\"false\"\n"
                                                   << "\"true\"";
        QTest::addRow("second start keeps the first value") << "RESTART=false\n"
                                                            << true << "true"
                                                            << "RESTART=false\n"
                                                            << "true";
        QTest::addRow("pack wrote false: nothing to keep") << "RESTART=false\n"
                                                           << true << "-"
                                                           << "RESTART=false\n"
                                                           << "-";
        QTest::addRow("ours off: the pack's value back") << "RESTART=false\nJAVA=\"java\"\n"
                                                         << false << "true"
                                                         << "RESTART=true\nJAVA=\"java\"\n"
                                                         << "-";
        QTest::addRow("ours off, nothing kept: unchanged") << pack << false << "-" << pack << "-";
        QTest::addRow("no RESTART line") << "JAVA=\"java\"\n"
                                         << true << "-"
                                         << "JAVA=\"java\"\n"
                                         << "-";
        QTest::addRow("only lines that begin with the key") << "# RESTART=true\nMY_RESTART=true\n"
                                                            << true << "-"
                                                            << "# RESTART=true\nMY_RESTART=true\n"
                                                            << "-";
    }

    void apply()
    {
        QFETCH(QString, text);
        QFETCH(bool, ours_on);
        QFETCH(QString, remembered);
        QFETCH(QString, expected);
        QFETCH(QString, remembered_after);
        const auto p = pack_restart::apply(text, ours_on,
                                           remembered == QLatin1String("-") ? std::nullopt : std::optional(remembered));
        QCOMPARE(p.text, expected);
        QCOMPARE(p.remembered.value_or(QStringLiteral("-")), remembered_after);
    }

    // The switch on, then off: the file as the pack wrote it, and the entry's other
    // members untouched.
    void round_trip_through_the_folder()
    {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("variables.txt"));
        const QByteArray original = "MINECRAFT_VERSION=1.20.1\nRESTART=true\nSKIP_JAVA_CHECK=true\n";
        test::write_file(path, original);
        json_io::Json entry = {{"id", "abc"}, {"restart_on_crash", true}, {"future_member", {{"x", 1}}}};

        QVERIFY(pack_restart::apply_to_folder(dir.path(), entry));
        QVERIFY(test::read_file(path).contains("RESTART=false"));
        QCOMPARE(json_io::text(entry, "pack_restart"), QStringLiteral("true"));
        QVERIFY(!pack_restart::apply_to_folder(dir.path(), entry)); // the next start changes nothing

        entry["restart_on_crash"] = false;
        QVERIFY(pack_restart::apply_to_folder(dir.path(), entry));
        QCOMPARE(test::read_file(path), original);
        QVERIFY(!json_io::has(entry, "pack_restart"));
        QCOMPARE(entry["future_member"]["x"].get<int>(), 1);
    }
};

QTEST_GUILESS_MAIN(TestPackRestart)
#include "test_pack_restart.moc"
