// The console's command history: walking it with the arrow keys, its bound and
// repeats, and the file it is kept in across runs.

#include "core/run/command_history.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace hy;
using namespace Qt::Literals::StringLiterals;
using command_history::CommandHistory;

class TestCommandHistory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Keys pressed in order: "U" is Up, "D" is Down. `shown` is what the line holds
    // after each key ("=" when the key changed nothing).
    void walking_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("draft");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("shown");
        const QStringList three{u"list"_s, u"say hi"_s, u"weather clear"_s};
        QTest::addRow("up walks back to the oldest and stops")
            << three << u""_s << u"UUUU"_s << QStringList{u"weather clear"_s, u"say hi"_s, u"list"_s, u"="_s};
        QTest::addRow("down returns to the draft")
            << three << u"say h"_s << u"UUDD"_s
            << QStringList{u"weather clear"_s, u"say hi"_s, u"weather clear"_s, u"say h"_s};
        QTest::addRow("down without walking does nothing") << three << u"typed"_s << u"D"_s << QStringList{u"="_s};
        QTest::addRow("down past the draft does nothing")
            << three << u""_s << u"UDD"_s << QStringList{u"weather clear"_s, u""_s, u"="_s};
        QTest::addRow("empty history") << QStringList{} << u"x"_s << u"UD"_s << QStringList{u"="_s, u"="_s};
    }

    void walking()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, draft);
        QFETCH(QString, keys);
        QFETCH(QStringList, shown);
        CommandHistory h(entries);
        QString line = draft;
        QStringList seen;
        for (const QChar key : keys) {
            const auto next = key == QLatin1Char('U') ? h.older(line) : h.newer();
            seen << (next ? *next : QStringLiteral("="));
            if (next)
                line = *next;
        }
        QCOMPARE(seen, shown);
    }

    void adding_data()
    {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("entries");
        QTest::addRow("in order") << QStringList{u"a"_s, u"b"_s} << QStringList{u"a"_s, u"b"_s};
        QTest::addRow("a repeat of the newest is kept once")
            << QStringList{u"a"_s, u"a"_s, u"b"_s, u"a"_s} << QStringList{u"a"_s, u"b"_s, u"a"_s};
        QTest::addRow("blank ignored, others trimmed") << QStringList{u"  "_s, u" a "_s} << QStringList{u"a"_s};
        QTest::addRow("line breaks become spaces") << QStringList{u"say a\nb"_s} << QStringList{u"say a b"_s};
    }

    void adding()
    {
        QFETCH(QStringList, added);
        QFETCH(QStringList, entries);
        CommandHistory h;
        for (const QString& a : added)
            h.add(a);
        QCOMPARE(h.entries(), entries);
    }

    void the_newest_hundred_are_kept()
    {
        CommandHistory h;
        for (int i = 0; i < 130; ++i)
            h.add(QStringLiteral("say %1").arg(i));
        QCOMPARE(h.entries().size(), command_history::MAX_ENTRIES);
        QCOMPARE(h.entries().first(), QStringLiteral("say 30"));
        QCOMPARE(h.entries().last(), QStringLiteral("say 129"));
        // Sending ends a walk: the next Up starts from the newest again.
        h.older({});
        h.older({});
        h.add(QStringLiteral("list"));
        QCOMPARE(h.older({}), std::optional<QString>(QStringLiteral("list")));
    }

    void file_round_trip()
    {
        QTemporaryDir tmp;
        const QString path = command_history::history_path(tmp.filePath(QStringLiteral("srv")));
        QStringList entries{u"list"_s, u"say héllo 🧱"_s, u"op Steve"_s};
        command_history::save(path, entries); // the folder is made
        QCOMPARE(command_history::load(path), entries);

        // Written by hand with other line breaks and blank lines, and too long.
        QByteArray bytes = "\r\nsay a\r\n\r\nsay b\rsay c\n";
        for (int i = 0; i < 120; ++i)
            bytes += "x" + QByteArray::number(i) + "\n";
        test::write_file(path, bytes);
        const QStringList loaded = command_history::load(path);
        QCOMPARE(loaded.size(), command_history::MAX_ENTRIES);
        QCOMPARE(loaded.first(), QStringLiteral("x20"));
    }

    void missing_or_unreadable_file_is_empty()
    {
        QTemporaryDir tmp;
        QCOMPARE(command_history::load(tmp.filePath(QStringLiteral("none.txt"))), QStringList());
        QCOMPARE(command_history::load(tmp.path()), QStringList()); // a folder, not a file
        QCOMPARE(command_history::load(QString()), QStringList());
    }

    void a_failed_save_throws()
    {
        QTemporaryDir tmp;
        test::write_file(tmp.filePath(QStringLiteral("file")), "x");
        // The parent path is a file: no folder can be made there (root ignores modes).
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 command_history::save(tmp.filePath(QStringLiteral("file/h.txt")), {u"list"_s}));
    }
};

QTEST_GUILESS_MAIN(TestCommandHistory)
#include "test_command_history.moc"
