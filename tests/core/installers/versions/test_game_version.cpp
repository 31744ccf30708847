// Game version names: their order, the release flag, the Java table, and the
// preselected loader of a list.

#include "core/installers/versions/game_version.h"

#include <QtTest>

using namespace Qt::StringLiterals;

using namespace hy::installers::game_version;

Q_DECLARE_METATYPE(std::optional<int>)

class TestGameVersion : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void order_data()
    {
        QTest::addColumn<QString>("older");
        QTest::addColumn<QString>("newer");
        QTest::addRow("numbers, not text") << "1.21.9"
                                           << "1.21.10";
        QTest::addRow("a patch after its minor") << "1.21"
                                                 << "1.21.1";
        QTest::addRow("a release after its pre-release") << "1.21.6-pre1"
                                                         << "1.21.6";
        QTest::addRow("pre-releases among themselves") << "1.21.6-pre2"
                                                       << "1.21.6-pre10";
        QTest::addRow("a candidate after the pre-releases") << "1.21.6-pre5"
                                                            << "1.21.6-rc1";
        QTest::addRow("a snapshot of a year version first") << "26.1-snapshot-3"
                                                            << "26.1-pre-1";
        QTest::addRow("old pre-release spelling") << "1.14 Pre-Release 5"
                                                  << "1.14";
        QTest::addRow("an older release after a newer pre-release") << "1.21.5-rc1"
                                                                    << "1.21.6-pre1";
        QTest::addRow("year versions after the 1.x ones") << "1.21.11"
                                                          << "26.1";
        QTest::addRow("unnumbered names before numbered ones") << "24w14a"
                                                               << "1.0";
        QTest::addRow("installer versions") << "0.9.2"
                                            << "0.10.0-beta.1";
    }
    void order()
    {
        QFETCH(QString, older);
        QFETCH(QString, newer);
        QCOMPARE(compare_ids(older, newer), -1);
        QCOMPARE(compare_ids(newer, older), 1);
        QCOMPARE(compare_ids(newer, newer), 0);
    }

    void sorting_drops_repeats()
    {
        QList<GameVersion> list{{QStringLiteral("1.20.4"), true, {}},
                                {QStringLiteral("1.21.10"), true, {}},
                                {QStringLiteral("1.20.4"), true, {}},
                                {QStringLiteral("1.21.2-rc1"), false, {}}};
        sort_newest_first(list);
        QStringList ids;
        for (const auto& v : list)
            ids << v.id;
        QCOMPARE(ids, (QStringList{u"1.21.10"_s, u"1.21.2-rc1"_s, u"1.20.4"_s}));
    }

    void release_names_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("release");
        QTest::addRow("release") << "1.20.1" << true;
        QTest::addRow("two numbers") << "1.21" << true;
        QTest::addRow("year numbered") << "26.1" << true;
        QTest::addRow("pre-release") << "1.21.6-pre1" << false;
        QTest::addRow("weekly snapshot") << "24w14a" << false;
        QTest::addRow("old pre-release suffix") << "1.7.10_pre4" << false;
        QTest::addRow("old beta") << "b1.8.1" << false;
        QTest::addRow("empty") << "" << false;
        QTest::addRow("trailing dot") << "1.21." << false;
    }
    void release_names()
    {
        QFETCH(QString, id);
        QFETCH(bool, release);
        QCOMPARE(is_release_id(id), release);
    }

    void java_table_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QDateTime>("released");
        QTest::addColumn<std::optional<int>>("major");
        const std::optional<int> none;
        QTest::addRow("1.2.5") << "1.2.5" << QDateTime() << std::optional(8);
        QTest::addRow("1.16.5, the last on 8") << "1.16.5" << QDateTime() << std::optional(8);
        QTest::addRow("1.17") << "1.17" << QDateTime() << std::optional(16);
        QTest::addRow("1.17.1") << "1.17.1" << QDateTime() << std::optional(16);
        QTest::addRow("1.18") << "1.18" << QDateTime() << std::optional(17);
        QTest::addRow("1.20.4, the last on 17") << "1.20.4" << QDateTime() << std::optional(17);
        QTest::addRow("1.20.5") << "1.20.5" << QDateTime() << std::optional(21);
        QTest::addRow("1.21.4") << "1.21.4" << QDateTime() << std::optional(21);
        QTest::addRow("a pre-release as its release") << "1.20.5-pre1" << QDateTime() << std::optional(21);
        QTest::addRow("Forge's pre-release spelling") << "1.7.10_pre4" << QDateTime() << std::optional(8);
        QTest::addRow("year numbered: the document says") << "26.1" << QDateTime() << none;
        QTest::addRow("beyond the table") << "1.22" << QDateTime() << none;
        QTest::addRow("snapshot before 21w19a") << "21w18a" << QDateTime() << std::optional(8);
        QTest::addRow("21w19a") << "21w19a" << QDateTime() << std::optional(16);
        QTest::addRow("1.18 snapshot") << "21w44a" << QDateTime() << std::optional(16);
        QTest::addRow("1.19 snapshot") << "22w11a" << QDateTime() << std::optional(17);
        QTest::addRow("24w13a") << "24w13a" << QDateTime() << std::optional(17);
        QTest::addRow("24w14a") << "24w14a" << QDateTime() << std::optional(21);
        QTest::addRow("an odd name by its release time")
            << "3D Shareware v1.34" << QDateTime(QDate(2019, 4, 1), QTime(11, 0), Qt::UTC) << std::optional(8);
        QTest::addRow("an odd name from the Java 16 months")
            << "1.RV-Pre1" << QDateTime(QDate(2021, 6, 1), QTime(0, 0), Qt::UTC) << std::optional(16);
        QTest::addRow("an odd name, recent: the document says")
            << "Shareware 2" << QDateTime(QDate(2025, 4, 1), QTime(0, 0), Qt::UTC) << none;
        QTest::addRow("an odd name without a time") << "Combat Test 8c" << QDateTime() << none;
    }
    void java_table()
    {
        QFETCH(QString, id);
        QFETCH(QDateTime, released);
        QFETCH(std::optional<int>, major);
        QCOMPARE(java_major_by_table(id, released), major);
    }

    void the_document_comes_first_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<std::optional<int>>("document");
        QTest::addColumn<std::optional<int>>("major");
        QTest::addRow("the document's own") << "26.1" << std::optional(25) << std::optional(25);
        QTest::addRow("the document over the table") << "1.20.5" << std::optional(22) << std::optional(22);
        QTest::addRow("no document value: the table") << "1.17" << std::optional<int>() << std::optional(16);
        QTest::addRow("nonsense: the table") << "1.18.2" << std::optional(0) << std::optional(17);
        QTest::addRow("nonsense, beyond the table: unknown") << "26.1" << std::optional(9999) << std::optional<int>();
    }
    void the_document_comes_first()
    {
        QFETCH(QString, id);
        QFETCH(std::optional<int>, document);
        QFETCH(std::optional<int>, major);
        QCOMPARE(java_major(id, document), major);
    }

    void the_first_stable_is_recommended()
    {
        QList<LoaderVersion> list{{QStringLiteral("0.17.0-beta.1"), false, true},
                                  {QStringLiteral("0.16.10"), true, false},
                                  {QStringLiteral("0.16.9"), true, true}};
        mark_recommended(list);
        QCOMPARE(recommended_index(list), 1);
        QVERIFY(!list[0].recommended && !list[2].recommended);

        QList<LoaderVersion> betas{{QStringLiteral("2.0-beta"), false, false},
                                   {QStringLiteral("1.0-beta"), false, false}};
        mark_recommended(betas);
        QCOMPARE(recommended_index(betas), 0);
        QVERIFY(betas[0].recommended);

        QList<LoaderVersion> empty;
        mark_recommended(empty);
        QCOMPARE(recommended_index(empty), -1);
    }
};

QTEST_GUILESS_MAIN(TestGameVersion)
#include "test_game_version.moc"
