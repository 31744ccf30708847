// The rewrite of a pack's variables.txt, the JAVA value as each profile's scripts
// read it, and the Java search rule.

#include "core/installers/java_runtime.h"
#include "core/run/launch.h"
#include "core/server/server_folder.h"
#include "support/test_support.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace hy;

class TestVariablesPatch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void escape()
    {
        QCOMPARE(server_folder::_escape_windows_path_for_variables(
                     QStringLiteral("C:\\Srv\\s1\\runtime\\java\\jre\\bin\\java.exe")),
                 QStringLiteral("C\\:\\\\Srv\\\\s1\\\\runtime\\\\java\\\\jre\\\\bin\\\\java.exe"));
        QCOMPARE(server_folder::_escape_windows_path_for_variables(QStringLiteral("/srv/a/bin/java")),
                 QStringLiteral("/srv/a/bin/java"));
    }

    void patch_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<int>("ram");
        QTest::addColumn<QString>("java");
        QTest::addColumn<QString>("out");
        const QString win = QStringLiteral("C:\\S\\bin\\java.exe");
        const QString esc = QStringLiteral("C\\:\\\\S\\\\bin\\\\java.exe");

        QTest::addRow("memory 10") << "JAVA_ARGS=\"-Xmx4G -Xms2G\"\n"
                                   << 10 << ""
                                   << "JAVA_ARGS=\"-Xmx10G -Xms5G\"\n";
        QTest::addRow("memory 3") << "JAVA_ARGS=\"-Xmx4G -Xms2G\"\n"
                                  << 3 << ""
                                  << "JAVA_ARGS=\"-Xmx3G -Xms2G\"\n";
        QTest::addRow("text after the closing quote stays") << "JAVA_ARGS=\"-Xmx4G\" # mem\nX=1\n"
                                                            << 8 << ""
                                                            << "JAVA_ARGS=\"-Xmx8G -Xms4G\" # mem\nX=1\n";
        QTest::addRow("every qualifying line") << "JAVA_ARGS=\"a\"\nJAVA_ARGS=\"b\"\n"
                                               << 2 << ""
                                               << "JAVA_ARGS=\"-Xmx2G -Xms2G\"\nJAVA_ARGS=\"-Xmx2G -Xms2G\"\n";
        QTest::addRow("unquoted and indented left alone") << "JAVA_ARGS=-Xmx4G\n JAVA_ARGS=\"-Xmx4G\"\n"
                                                          << 8 << ""
                                                          << "JAVA_ARGS=-Xmx4G\n JAVA_ARGS=\"-Xmx4G\"\n";
        QTest::addRow("value runs across lines to the next quote") << "JAVA_ARGS=\"-Xmx4G\nWAIT=1\"\nB=2\n"
                                                                   << 4 << ""
                                                                   << "JAVA_ARGS=\"-Xmx4G -Xms2G\"\nB=2\n";
        QTest::addRow("no closing quote anywhere") << "JAVA_ARGS=\"-Xmx4G\n"
                                                   << 4 << ""
                                                   << "JAVA_ARGS=\"-Xmx4G\n";
        QTest::addRow("java path to the last quote of its line")
            << "JAVA=\"java\" \"x\"\nY=\"q\"\n"
            << 8 << win << QStringLiteral("JAVA=\"") + esc + QStringLiteral("\"\nY=\"q\"\n");
        QTest::addRow("java without a second quote left alone") << "JAVA=\"java\nY=\"\n"
                                                                << 8 << win << "JAVA=\"java\nY=\"\n";
        QTest::addRow("java untouched without a path") << "JAVA=\"java\"\n"
                                                       << 8 << ""
                                                       << "JAVA=\"java\"\n";
        QTest::addRow("backslashes literal, no group references") << "JAVA=\"j\"\n"
                                                                  << 8 << "C:\\a\\1\\$0"
                                                                  << "JAVA=\"C\\:\\\\a\\\\1\\\\$0\"\n";
        QTest::addRow("wait and skip lines replaced whole")
            << "WAIT_FOR_USER_INPUT=true # note\nSKIP_JAVA_CHECK=false\n"
            << 8 << ""
            << "WAIT_FOR_USER_INPUT=false\nSKIP_JAVA_CHECK=true\n";
        QTest::addRow("keys are case-sensitive and never added")
            << "java_args=\"x\"\nwait_for_user_input=true\n"
            << 8 << win << "java_args=\"x\"\nwait_for_user_input=true\n";
        QTest::addRow("JAVA_ARGS is not JAVA") << "JAVA_ARGS=\"a\"\n" << 6 << win << "JAVA_ARGS=\"-Xmx6G -Xms3G\"\n";
        QTest::addRow("first line without break") << "SKIP_JAVA_CHECK=no" << 8 << ""
                                                  << "SKIP_JAVA_CHECK=true";
    }

    void patch()
    {
        QFETCH(QString, in);
        QFETCH(int, ram);
        QFETCH(QString, java);
        QFETCH(QString, out);
        const std::optional<QString> exe = java.isEmpty() ? std::nullopt : std::optional<QString>(java);
        const auto windows = platform::PlatformProfile::windows();
        const QString once = server_folder::apply_variables_patch(in, ram, exe, windows);
        QCOMPARE(once, out);
        QCOMPARE(server_folder::apply_variables_patch(once, ram, exe, windows), once);
    }

    // The JAVA value of a real runtime in folders whose names mean something to the
    // shell or to the batch reader: a shell script that sources the patched file gets
    // the very path back, a batch script the escaped form, as ever.
    void java_value_of_awkward_folders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addRow("dollar") << "srv $HOME ${x}";
        QTest::addRow("backtick") << "srv `id` $(id)";
        QTest::addRow("double quote") << "srv \"q\"";
        QTest::addRow("backslash") << "srv \\ a\\n";
        QTest::addRow("colon") << "C: srv:1";
        QTest::addRow("space only") << "Juan Perez";
        QTest::addRow("all at once") << "a $b `c` \"d\" \\e :f 'g'";
    }

    void java_value_of_awkward_folders()
    {
        QFETCH(QString, folder);
        QTemporaryDir tmp;
        const QString dir = tmp.filePath(folder);
        const auto fixture = [&](const platform::PlatformProfile& p) {
            const QString java = QDir::toNativeSeparators(dir + QStringLiteral("/runtime/java/jre/bin/") +
                                                          QString::fromStdString(p.java_exe));
            test::write_file(java, "exe");
            test::write_file(dir + QStringLiteral("/variables.txt"),
                             "MINECRAFT_VERSION=1.20.1\r\nJAVA=\"java\"\r\nRESTART=true\r\n");
            server_folder::patch_variables_txt(dir, 4, p);
            return java;
        };

        const QString linux_java = fixture(platform::PlatformProfile::linux());
        QProcess bash;
        bash.setWorkingDirectory(dir);
        bash.start(QStringLiteral("/bin/bash"),
                   {QStringLiteral("-c"),
                    QStringLiteral("set -eu; . ./variables.txt; printf '%s|%s' \"$JAVA\" \"$RESTART\"")});
        QVERIFY(bash.waitForFinished(10000));
        QCOMPARE(bash.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(bash.readAllStandardOutput()), linux_java + QStringLiteral("|true"));

        QVERIFY(QDir(dir).removeRecursively());
        const QString windows_java = fixture(platform::PlatformProfile::windows());
        QCOMPARE(test::read_file(dir + QStringLiteral("/variables.txt")),
                 QStringLiteral("MINECRAFT_VERSION=1.20.1\r\nJAVA=\"%1\"\r\nRESTART=true\r\n")
                     .arg(server_folder::_escape_windows_path_for_variables(windows_java))
                     .toUtf8());
    }

    void java_search_rule_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("found");
        QTest::addRow("one folder down") << QStringList{QStringLiteral("jdk-21-jre/bin/java")} << "jdk-21-jre/bin/java";
        QTest::addRow("directly in runtime/java") << QStringList{QStringLiteral("bin/java")} << "bin/java";
        QTest::addRow("deeper") << QStringList{QStringLiteral("a/b/c/bin/java")} << "a/b/c/bin/java";
        QTest::addRow("not inside bin") << QStringList{QStringLiteral("jre/lib/java")} << "";
        QTest::addRow("unrelated file only") << QStringList{QStringLiteral("notes.txt")} << "";
        QTest::addRow("no runtime at all") << QStringList{} << "";
    }

    void java_search_rule()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, found);
        QTemporaryDir server;
        for (const auto& f : files)
            test::write_file(server.filePath(QStringLiteral("runtime/java/") + f), "x");
        const auto got = server_folder::find_java_exe(server.path(), platform::PlatformProfile::linux());
        if (found.isEmpty()) {
            QVERIFY(!got);
        } else {
            QVERIFY(got);
            QCOMPARE(*got, server.filePath(QStringLiteral("runtime/java/") + found));
        }
    }

    void java_search_rule_windows_name()
    {
        QTemporaryDir server;
        test::write_file(server.filePath(QStringLiteral("runtime/java/jre/bin/java")), "x");
        QVERIFY(!server_folder::find_java_exe(server.path(), platform::PlatformProfile::windows()));
        test::write_file(server.filePath(QStringLiteral("runtime/java/jre/bin/java.exe")), "x");
        QVERIFY(server_folder::find_java_exe(server.path(), platform::PlatformProfile::windows()));
    }
};

QTEST_GUILESS_MAIN(TestVariablesPatch)
#include "test_variables_patch.moc"
