// The memory setting in user_jvm_args.txt as the Forge and NeoForge installers write it:
// the heap lines replaced, everything else kept, the file's own line breaks kept.

#include "core/server/user_jvm_args.h"

#include "support/loader_files.h"
#include "support/test_support.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace hy;
using namespace Qt::StringLiterals;

namespace {
const QByteArray kForge = test::forge_user_jvm_args();
} // namespace

class TestUserJvmArgs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void apply_memory_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ram_gb");
        QTest::addColumn<QString>("expected");
        QTest::addRow("as the installer wrote it")
            << QString::fromLatin1(kForge) << 8 << QString::fromLatin1(kForge) + u"-Xms4G\n-Xmx8G\n"_s;
        QTest::addRow("a host's own lines are replaced, other options stay")
            << u"-XX:+UseG1GC\n  -Xmx3G\n-Xms2500M\n-Dfml.readTimeout=180\n"_s << 6
            << u"-XX:+UseG1GC\n-Dfml.readTimeout=180\n-Xms3G\n-Xmx6G\n"_s;
        QTest::addRow("empty") << QString() << 4 << u"-Xms2G\n-Xmx4G\n"_s;
        QTest::addRow("a limit out of range is brought in") << u"-Xmx64G\n"_s << 99 << u"-Xms12G\n-Xmx24G\n"_s;
    }

    void apply_memory()
    {
        QFETCH(QString, text);
        QFETCH(int, ram_gb);
        QFETCH(QString, expected);
        QCOMPARE(user_jvm_args::apply_memory(text, ram_gb), expected);
        QCOMPARE(user_jvm_args::apply_memory(expected, ram_gb), expected); // a second start changes nothing
    }

    void the_file_keeps_its_line_breaks()
    {
        QTemporaryDir dir;
        const QString path = user_jvm_args::args_path(dir.path());
        user_jvm_args::patch_memory(dir.path(), 8); // no file: none made
        QVERIFY(!QFileInfo::exists(path));
        test::write_file(path, QByteArray(kForge).replace("\n", "\r\n"));
        user_jvm_args::patch_memory(dir.path(), 8);
        QByteArray expected = QByteArray(kForge) + "-Xms4G\n-Xmx8G\n";
        QCOMPARE(test::read_file(path), expected.replace("\n", "\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestUserJvmArgs)
#include "test_user_jvm_args.moc"
