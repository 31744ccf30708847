// Editing whitelist.json directly: the edits, the file's layout, and files that are
// not a readable JSON list, which are left as they are.

#include "core/platform/platform_profile.h"
#include "core/server/whitelist_file.h"
#include "support/test_support.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace hy;
using whitelist_file::Outcome;

namespace {

const QByteArray STEVE = "[\n  {\n    \"uuid\": \"\",\n    \"name\": \"Steve\"\n  }\n]";

} // namespace

class TestWhitelistFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void edit_data()
    {
        QTest::addColumn<QByteArray>("before"); // null: no file
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("add");
        QTest::addColumn<bool>("windows");
        QTest::addColumn<QByteArray>("after");

        QTest::addRow("add to no file") << QByteArray() << QStringLiteral("Steve") << true << false << STEVE;
        QTest::addRow("add with the profile's line breaks")
            << QByteArray() << QStringLiteral("Steve") << true << true << QByteArray(STEVE).replace("\n", "\r\n");
        QTest::addRow("same name again: rewritten unchanged") << QByteArray("[{\"uuid\": \"\", \"name\": \"Steve\"}]")
                                                              << QStringLiteral("Steve") << true << false << STEVE;
        QTest::addRow("other letter case: a second entry")
            << STEVE << QStringLiteral("steve") << true << false
            << QByteArray("[\n  {\n    \"uuid\": \"\",\n    \"name\": \"Steve\"\n  },\n"
                          "  {\n    \"uuid\": \"\",\n    \"name\": \"steve\"\n  }\n]");
        QTest::addRow("name outside ASCII written as it is")
            << QByteArray("[]") << QStringLiteral("Jos\u00e9") << true << false
            << QByteArray("[\n  {\n    \"uuid\": \"\",\n    \"name\": \"Jos\xC3\xA9\"\n  }\n]");
        QTest::addRow("remove of an absent name: rewritten unchanged")
            << STEVE << QStringLiteral("Alex") << false << false << STEVE;
        QTest::addRow("remove drops every object of the name and keeps the rest")
            << QByteArray(
                   "[{\"name\": \"A\"}, 3, {\"uuid\": \"u\", \"name\": \"A\", \"x\": 1}, {\"name\": \"a\"}, \"A\"]")
            << QStringLiteral("A") << false << false
            << QByteArray("[\n  3,\n  {\n    \"name\": \"a\"\n  },\n  \"A\"\n]");
        QTest::addRow("remove of the last entry")
            << STEVE << QStringLiteral("Steve") << false << false << QByteArray("[]");
    }

    void edit()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, name);
        QFETCH(bool, add);
        QFETCH(bool, windows);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = whitelist_file::whitelist_path(dir.path());
        if (!before.isNull())
            test::write_file(path, before);
        const auto result = whitelist_file::edit(
            dir.path(), name, add, windows ? platform::PlatformProfile::windows() : platform::PlatformProfile::linux());
        QCOMPARE(result.outcome, Outcome::Updated);
        QCOMPARE(test::read_file(path), after);
    }

    void unreadable_file_is_left_as_it_is_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("problem");
        QTest::addRow("not UTF-8") << QByteArray("[{\"uuid\": \"\", \"name\": \"Jos\xE9\"}]")
                                   << QStringLiteral("not UTF-8");
        QTest::addRow("broken JSON") << QByteArray("[{\"uuid\": \"\", \"name\": \"Steve\"},")
                                     << QStringLiteral("not valid JSON");
        QTest::addRow("not a list") << QByteArray("{\"name\": \"Steve\"}")
                                    << QStringLiteral("does not hold a JSON list");
        QTest::addRow("nested a million levels deep")
            << QByteArray(1000000, '[') + QByteArray(1000000, ']') << QStringLiteral("nested deeper than 64 levels");
    }

    void unreadable_file_is_left_as_it_is()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QString path = whitelist_file::whitelist_path(dir.path());
        test::write_file(path, content);
        for (const bool add : {true, false}) {
            const auto result = whitelist_file::edit(dir.path(), QStringLiteral("Steve"), add);
            QCOMPARE(result.outcome, Outcome::Unreadable);
            QVERIFY2(result.message.contains(path) && result.message.contains(problem), qPrintable(result.message));
            QCOMPARE(test::read_file(path), content);
        }
    }

    void failed_write_is_its_own_outcome()
    {
        QTemporaryDir dir;
        const QString not_a_folder = dir.filePath(QStringLiteral("file"));
        test::write_file(not_a_folder, "x");
        const auto result = whitelist_file::edit(not_a_folder, QStringLiteral("Steve"), true);
        QCOMPARE(result.outcome, Outcome::NotWritten);
        QVERIFY2(result.message.contains(not_a_folder), qPrintable(result.message));
    }

    // A deleted server's folder has moved away: editing must not make it again.
    void missing_folder_is_not_made()
    {
        QTemporaryDir dir;
        const QString gone = dir.filePath(QStringLiteral("srv"));
        const auto result = whitelist_file::edit(gone, QStringLiteral("Steve"), true);
        QCOMPARE(result.outcome, Outcome::NotWritten);
        QVERIFY2(result.message.contains(QStringLiteral("whitelist.json")), qPrintable(result.message));
        QVERIFY(!QFileInfo::exists(gone));
    }
};

QTEST_GUILESS_MAIN(TestWhitelistFile)
#include "test_whitelist_file.moc"
