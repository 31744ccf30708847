// JSON from outside parsed within bounds: nesting, the memory the value takes, the
// members of one object. Documents as the outside services and the game write them
// stay well inside.

#include "core/base/json_io.h"
#include "support/test_support.h"

#include <QtTest>

using namespace hy;

namespace {

QByteArray nested(int depth) { return QByteArray(depth, '[') + QByteArray(depth, ']'); }

QByteArray repeated(const QByteArray& open, const QByteArray& item, int n, const QByteArray& close)
{
    QByteArray out = open;
    out.reserve(open.size() + (item.size() + 1) * n + close.size());
    for (int i = 0; i < n; ++i) {
        if (i)
            out += ',';
        out += item;
    }
    return out + close;
}

QByteArray numbered(const char* pattern, int n)
{
    QByteArray out = "[";
    for (int i = 0; i < n; ++i) {
        if (i)
            out += ',';
        out += QByteArray(pattern).replace("%", QByteArray::number(i));
    }
    return out + "]";
}

QByteArray object_of(int members)
{
    QByteArray out = "{";
    for (int i = 0; i < members; ++i)
        out += (i ? ",\"k" : "\"k") + QByteArray::number(i) + "\":0";
    return out + "}";
}

} // namespace

class TestJsonIo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bounds_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("problem"); // empty: parses

        QTest::addRow("64 levels") << nested(64) << QString();
        QTest::addRow("65 levels") << nested(65) << QStringLiteral("nested deeper than 64 levels");
        QTest::addRow("a million levels") << nested(1000000) << QStringLiteral("nested deeper than 64 levels");
        QTest::addRow("16 MB of empty lists")
            << repeated("[", "[]", 16 << 18, "]") << QStringLiteral("the parsed value would take more than 8 times");
        QTest::addRow("an object of 1025 members")
            << object_of(1025) << QStringLiteral("an object has more than 1024 members");
        QTest::addRow("an object of 1024 members") << object_of(1024) << QString();
        QTest::addRow("a 10 MB text") << "[\"" + QByteArray(10 << 20, 'a') + "\"]" << QString();
        QTest::addRow("a whitelist of 20000 players")
            << numbered("{\"uuid\":\"0f0f0f0f-0000-4000-8000-%\",\"name\":\"P%\"}", 20000) << QString();
        QTest::addRow("a manifest of 900 versions")
            << "{\"latest\":{\"release\":\"1.21\"},\"versions\":" +
                   numbered(
                       "{\"id\":\"1.%\",\"type\":\"release\",\"url\":\"https://example.invalid/v1/packages/"
                       "0123456789abcdef0123456789abcdef01234567/1.%.json\",\"time\":\"2024-06-13T08:32:38+00:00\","
                       "\"releaseTime\":\"2024-06-13T08:24:03+00:00\"}",
                       900) +
                   "}"
            << QString();
    }

    void bounds()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, problem);
        const QString message = test::failure_of([&] { json_io::parse(text, QStringLiteral("reply of 127.0.0.1:1")); });
        if (problem.isEmpty())
            QCOMPARE(message, QString());
        else
            QVERIFY2(message.startsWith(QStringLiteral("reply of 127.0.0.1:1: ") + problem), qPrintable(message));
    }
};

QTEST_GUILESS_MAIN(TestJsonIo)
#include "test_json_io.moc"
