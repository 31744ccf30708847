// The console view: line classification, the 2000-line window, replacing content,
// scrolling and read-only behaviour.

#include "ui/widgets/log_view.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using hy::ui::LogView;
using namespace Qt::StringLiterals;

namespace {

const QString RED = QStringLiteral("#ff6b6b");
const QString AMBER = QStringLiteral("#ff9f43");
const QString DIM = QStringLiteral("#5a6577");
const QString GREY = QStringLiteral("#8a95a8");

// The format of a block's text, which every non-empty line has exactly one of.
QTextCharFormat line_format(const QTextBlock& block)
{
    const auto it = block.begin();
    return it.atEnd() ? QTextCharFormat() : it.fragment().charFormat();
}

// What a person sees of each block: its text, colour and weight, plus the block's own
// character format (what a cursor placed there would type with).
struct Look {
    QString text;
    QString colour;
    bool bold;
    QTextCharFormat block_format;
    bool operator==(const Look&) const = default;
};

QList<Look> looks(const QTextDocument& doc)
{
    QList<Look> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const auto f = line_format(b);
        out.append({b.text(), f.foreground().color().name(), f.fontWeight() == QFont::Bold, b.charFormat()});
    }
    return out;
}

QStringList numbered(int count, const QString& pattern = QStringLiteral("line %1"))
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << pattern.arg(i);
    return lines;
}

} // namespace

class TestLogView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void classification_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("colour");

        QTest::addRow("game error prefix") << "[12:00:00] [Server thread/ERROR]: Failed to load" << RED;
        QTest::addRow("FATAL") << "FATAL: out of memory" << RED;
        QTest::addRow("SEVERE") << "2024-01-01 SEVERE something broke" << RED;
        QTest::addRow("game warn prefix") << "[12:00:00] [Server thread/WARN]: x" << AMBER;
        QTest::addRow("game info prefix") << "[12:00:00] [Server thread/INFO]: Done (1.234s)!" << DIM;
        QTest::addRow("no keyword") << "Starting minecraft server version 1.21" << GREY;

        QTest::addRow("lower-case error") << "an error occurred" << RED;
        QTest::addRow("lower-case warn") << "warn: disk almost full" << AMBER;
        QTest::addRow("lower-case info") << "info: ready" << DIM;
        QTest::addRow("mixed-case severe") << "Severe trouble" << RED;

        QTest::addRow("INFO and ERROR") << "[INFO] reported ERROR in module" << RED;
        QTest::addRow("ERROR before INFO") << "ERROR then INFO" << RED;
        QTest::addRow("INFO and WARN") << "INFO something WARN" << AMBER;
        QTest::addRow("WARN and ERROR") << "[WARN] retry after error" << RED;
        QTest::addRow("keyword at line end") << "level=WARN" << AMBER;
        QTest::addRow("keyword in parentheses") << "(fatal)" << RED;

        QTest::addRow("WARNING is not WARN") << "WARNING: deprecated option" << GREY;
        QTest::addRow("glued letters after") << "3 ERRORS found" << GREY;
        QTest::addRow("glued underscore") << "MY_ERROR flag set" << GREY;
        QTest::addRow("glued digits") << "ERROR2 and 1INFO" << GREY;
        QTest::addRow("glued accented letter after") << "ERRORé" << GREY;
        QTest::addRow("glued accented letter before") << "ñWARN" << GREY;
        QTest::addRow("glued non-latin letter") << "ИнфоINFO" << GREY;
        QTest::addRow("glued non-latin digit") << "٣ERROR" << GREY;
        QTest::addRow("WARNING with an info word") << "WARNING then INFO" << DIM;
    }

    // Every line carries only its colour, and errors alone also carry bold weight.
    void classification()
    {
        QFETCH(QString, line);
        QFETCH(QString, colour);
        LogView view;
        view.set_lines({line});
        const QTextCharFormat f = line_format(view.document()->begin());
        QCOMPARE(f.foreground().color().name(), colour);
        QList<int> expected = {QTextFormat::ForegroundBrush};
        if (colour == RED)
            expected << QTextFormat::FontWeight;
        QList<int> got = f.properties().keys();
        std::sort(got.begin(), got.end());
        QCOMPARE(got, expected);
        if (colour == RED)
            QCOMPARE(f.fontWeight(), int(QFont::Bold));
    }

    void each_line_gets_its_own_format()
    {
        LogView view;
        view.set_lines({QStringLiteral("[main/ERROR]: a"), QStringLiteral("plain b"), QStringLiteral("[main/INFO]: c"),
                        QStringLiteral("[main/WARN]: d"), QStringLiteral("FATAL e"), QStringLiteral("f")});
        const auto got = looks(*view.document());
        QStringList texts, colours;
        QList<bool> bold;
        for (const auto& l : got) {
            texts << l.text;
            colours << l.colour;
            bold << l.bold;
        }
        // Every line ends with a line break, so the document ends with an empty block.
        QCOMPARE(texts, (QStringList{u"[main/ERROR]: a"_s, u"plain b"_s, u"[main/INFO]: c"_s, u"[main/WARN]: d"_s, u"FATAL e"_s, u"f"_s, QString()}));
        colours.removeLast();
        bold.removeLast();
        QCOMPARE(colours, (QStringList{RED, GREY, DIM, AMBER, RED, GREY}));
        QCOMPARE(bold, (QList<bool>{true, false, false, false, true, false}));
    }

    void keeps_the_last_lines_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("first_shown");
        QTest::addRow("empty list") << 0 << -1;
        QTest::addRow("one line") << 1 << 0;
        QTest::addRow("exactly 2000") << 2000 << 0;
        QTest::addRow("2001") << 2001 << 1;
        QTest::addRow("2500") << 2500 << 500;
    }

    void keeps_the_last_lines()
    {
        QFETCH(int, given);
        QFETCH(int, first_shown);
        LogView view;
        view.set_lines(numbered(3, QStringLiteral("old %1"))); // replaced, never kept
        view.set_lines(numbered(given));
        if (first_shown < 0) {
            QCOMPARE(view.toPlainText(), QString());
            QCOMPARE(view.document()->blockCount(), 1);
            return;
        }
        QStringList expected;
        for (int i = first_shown; i < given; ++i)
            expected << QStringLiteral("line %1").arg(i);
        QCOMPARE(view.toPlainText(), expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        QCOMPARE(view.document()->blockCount(), expected.size() + 1);
    }

    // Nothing of the previous content (its formats included) survives a replacement,
    // and no history of earlier copies piles up.
    void replacing_looks_like_a_fresh_view()
    {
        const QStringList later = {QStringLiteral("[x/INFO]: first"), QStringLiteral("plain"), QStringLiteral("")};
        LogView fresh;
        fresh.set_lines(later);

        LogView reused;
        reused.set_lines({QStringLiteral("ERROR one"), QStringLiteral("WARN two"), QStringLiteral("ERROR three")});
        reused.set_lines({QStringLiteral("SEVERE only")});
        reused.set_lines(later);
        QCOMPARE(looks(*reused.document()), looks(*fresh.document()));
        QCOMPARE(reused.document()->availableUndoSteps(), 0);
    }

    void scrolled_to_the_bottom_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        const QStringList shorts = numbered(400, QStringLiteral("%1"));
        const QStringList longs = numbered(400, QStringLiteral("[12:00:00] [Server thread/INFO]: %1 ") + QString(150, QLatin1Char('x')));
        QTest::addRow("even lines") << numbered(300) << numbered(2500);
        QTest::addRow("long lines, then short") << (longs + shorts) << (shorts + longs);
        QTest::addRow("short lines, then long") << (shorts + longs) << (longs + shorts);
    }

    // After every call the newest line is in view, even after the user scrolled up and
    // selected text, and it stays in view once the layout has settled.
    void scrolled_to_the_bottom()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        LogView view;
        view.resize(500, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QScrollBar* bar = view.verticalScrollBar();

        view.set_lines(first);
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        QTest::qWait(100);
        QCOMPARE(bar->value(), bar->maximum());

        bar->setValue(0);
        QTextCursor selection(view.document());
        selection.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, 3);
        view.setTextCursor(selection);
        QVERIFY(view.textCursor().hasSelection());

        view.set_lines(second);
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(!view.textCursor().hasSelection());
        QTest::qWait(100);
        QCOMPARE(bar->value(), bar->maximum());
    }

    void the_user_cannot_edit()
    {
        LogView view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.set_lines({QStringLiteral("one"), QStringLiteral("two")});
        view.setFocus();
        QTest::keyClicks(&view, QStringLiteral("abc"));
        QTest::keyClick(&view, Qt::Key_Backspace);
        QTest::keyClick(&view, Qt::Key_Return);
        QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(view.toPlainText(), QStringLiteral("one\ntwo\n"));
        QVERIFY(view.isReadOnly());
    }
};

QTEST_MAIN(TestLogView)
#include "test_log_view.moc"
