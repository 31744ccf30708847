// Text file helpers: lossy decoding, line splitting, line breaks and secret files.

#include "core/base/text_io.h"
#include "support/test_support.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace hy;

class TestTextIo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decode_utf8_lossy_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addRow("ascii") << QByteArray("motd=Hi") << QStringLiteral("motd=Hi");
        QTest::addRow("utf-8 kept") << QByteArray("motd=Überwelt 🧱") << QStringLiteral("motd=Überwelt 🧱");
        QTest::addRow("latin-1 byte dropped") << QByteArray("motd=\xfc"
                                                            "ber")
                                              << QStringLiteral("motd=ber");
        QTest::addRow("truncated sequence dropped") << QByteArray("a\xe2\x82") << QStringLiteral("a");
        QTest::addRow("overlong dropped") << QByteArray("a\xc0\xafz") << QStringLiteral("az");
        QTest::addRow("surrogate dropped") << QByteArray("a\xed\xa0\x80z") << QStringLiteral("az");
        QTest::addRow("lead then ascii") << QByteArray("\xe2"
                                                       "ab")
                                         << QStringLiteral("ab");
    }

    void decode_utf8_lossy()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(text_io::decode_utf8_lossy(bytes), text);
    }

    void split_lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::addRow("lf") << QStringLiteral("a\nb\n") << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        QTest::addRow("crlf") << QStringLiteral("a\r\nb") << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        QTest::addRow("lone cr") << QStringLiteral("a\rb\r") << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        QTest::addRow("empty lines kept")
            << QStringLiteral("a\n\r\n\nb")
            << QStringList{QStringLiteral("a"), QString(), QString(), QStringLiteral("b")};
        QTest::addRow("empty") << QString() << QStringList{};
    }

    void split_lines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(text_io::split_lines(text), lines);
    }

    void write_text_line_breaks_and_folders()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("a/b/eula.txt"));
        text_io::write_text(path, QStringLiteral("# x\neula=true\n"), text_io::Access::Default, QStringLiteral("\r\n"));
        QCOMPARE(test::read_file(path), QByteArray("# x\r\neula=true\r\n"));
        text_io::write_text(path, QStringLiteral("é\n"), text_io::Access::Default, QStringLiteral("\n"));
        QCOMPARE(test::read_file(path), QByteArray("é\n"));
    }

    void owner_only_files()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("rcon_password.txt"));
        text_io::write_text(path, QStringLiteral("secret"), text_io::Access::OwnerOnly);
        struct stat st {};
        QCOMPARE(stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0600));
        // Replacing the file keeps it owner-only.
        text_io::write_text(path, QStringLiteral("other"), text_io::Access::OwnerOnly);
        QCOMPARE(stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0600));
        QCOMPARE(text_io::read_ascii(path), QStringLiteral("other"));
    }

    void read_ascii_drops_other_bytes()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("p.txt"));
        test::write_file(path, "ab\xc3\xa9"
                               "cd\xff");
        QCOMPARE(text_io::read_ascii(path), QStringLiteral("abcd"));
    }
};

QTEST_GUILESS_MAIN(TestTextIo)
#include "test_text_io.moc"
