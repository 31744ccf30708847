// The build's translation check: it passes complete translations and stops the build
// (exit code 1, naming the text) on every kind of incomplete one.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A TS file of `language` with messages given as context|source|translation|type
// (texts without XML's special characters).
QByteArray ts_file(const char* language, const QStringList& messages)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"";
    out += language;
    out += "\">\n";
    for (const QString& m : messages) {
        const QStringList f = m.split(u'|');
        out += "<context><name>" + f[0].toUtf8() + "</name><message><source>" + f[1].toUtf8() + "</source>";
        out += f.size() > 3 && !f[3].isEmpty() ? "<translation type=\"" + f[3].toUtf8() + "\">"
                                               : QByteArray("<translation>");
        out += (f.size() > 2 ? f[2].toUtf8() : QByteArray()) + "</translation></message></context>\n";
    }
    return out + "</TS>\n";
}

} // namespace

class TestTsCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void check_data()
    {
        QTest::addColumn<QStringList>("english");
        QTest::addColumn<QStringList>("spanish");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("named");

        const QStringList en = {u"page|Start %1|Start %1"_s, u"page|Stop|Stop"_s};
        const QStringList es = {u"page|Start %1|Iniciar %1"_s, u"page|Stop|Detener"_s};
        QTest::addRow("complete") << en << es << 0 << QString();
        QTest::addRow("unfinished") << en << QStringList{es[0], u"page|Stop|Detener|unfinished"_s} << 1
                                    << u"es: unfinished: [page] \"Stop\""_s;
        QTest::addRow("empty translation")
            << en << QStringList{es[0], u"page|Stop|"_s} << 1 << u"es: unfinished: [page] \"Stop\""_s;
        QTest::addRow("missing") << QStringList{en[0]} << es << 1 << u"en: not in the translation: [page] \"Stop\""_s;
        QTest::addRow("a place marker lost") << en << QStringList{u"page|Start %1|Iniciar|"_s, es[1]} << 1
                                             << u"es: place markers differ: [page] \"Start %1\""_s;
        QTest::addRow("no longer in the code")
            << en << (es + QStringList{u"page|Gone|Ido"_s}) << 1 << u"es: no longer in the code: [page] \"Gone\""_s;
        QTest::addRow("vanished") << en << QStringList{es[0], u"page|Stop|Detener|vanished"_s} << 1
                                  << u"es: unfinished: [page] \"Stop\""_s;
        QTest::addRow("a language with no file")
            << en << QStringList() << 1 << u"es: not in the translation: [page] \"Stop\""_s;
    }

    void check()
    {
        QFETCH(QStringList, english);
        QFETCH(QStringList, spanish);
        QFETCH(int, code);
        QFETCH(QString, named);
        QTemporaryDir dir;
        auto write = [&](const QString& name, const QByteArray& data) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(data);
        };
        write(u"sources.ts"_s, ts_file("en", {u"page|Start %1||unfinished"_s, u"page|Stop||unfinished"_s}));
        write(u"a_en.ts"_s, ts_file("en", english));
        QStringList files = {dir.filePath(u"sources.ts"_s), u"--require"_s, u"en,es"_s, dir.filePath(u"a_en.ts"_s)};
        if (!spanish.isEmpty()) {
            write(u"a_es.ts"_s, ts_file("es", spanish));
            files << dir.filePath(u"a_es.ts"_s);
        }
        QProcess p;
        p.start(QStringLiteral(HY_TS_CHECK_PATH), files);
        QVERIFY(p.waitForFinished(10000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitCode(), code);
        if (!named.isEmpty())
            QVERIFY2(err.contains(named), qPrintable(err));
    }
};

QTEST_GUILESS_MAIN(TestTsCheck)
#include "test_ts_check.moc"
