// The console view: line classification, the 2000-line window, replacing content,
// scrolling and read-only behaviour.

#include "ui/widgets/log_view.h"

#include <QPushButton>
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

QList<Qt::LayoutDirection> directions(const QTextDocument& doc)
{
    QList<Qt::LayoutDirection> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        out.append(b.textDirection());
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
        QCOMPARE(texts, (QStringList{u"[main/ERROR]: a"_s, u"plain b"_s, u"[main/INFO]: c"_s, u"[main/WARN]: d"_s,
                                     u"FATAL e"_s, u"f"_s, QString()}));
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

    void appending_looks_like_a_rebuild_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("added");
        QTest::addRow("into an empty view") << 0 << 3;
        QTest::addRow("a few to a few") << 4 << 3;
        QTest::addRow("one to 1999") << 1999 << 1;
        QTest::addRow("one to a full view") << 2000 << 1;
        QTest::addRow("many to a full view") << 2000 << 1500;
        QTest::addRow("filling up and beyond") << 1500 << 700;
        QTest::addRow("more than the view holds") << 10 << 2600;
    }

    // Appending gives the very document that rebuilding from all lines gives: the same
    // texts, colours, weights and block formats, the oldest lines dropped.
    void appending_looks_like_a_rebuild()
    {
        QFETCH(int, shown);
        QFETCH(int, added);
        // Levels in a pattern that does not repeat with the window, so a block kept
        // with the wrong format shows.
        // Right-to-left lines among them, which the view lays out as any editor would.
        const QStringList levels{u"[x/ERROR]: "_s, u"plain "_s,     u"[x/INFO]: "_s,
                                 u"שלום ERROR "_s, u"[x/WARN]: "_s, u"[x/INFO]: "_s,
                                 u"FATAL "_s,      u"مرحبا "_s,     u""_s};
        QStringList all;
        for (int i = 0; i < shown + added; ++i)
            all << levels[i % levels.size()] + QString::number(i);

        LogView appended;
        appended.set_lines(all.mid(0, shown));
        appended.append_lines(all.mid(shown));
        LogView rebuilt;
        rebuilt.set_lines(all);
        QCOMPARE(appended.toPlainText(), rebuilt.toPlainText());
        QCOMPARE(looks(*appended.document()), looks(*rebuilt.document()));
        QCOMPARE(appended.document()->availableUndoSteps(), 0);

        QTextEdit editor; // every block's direction as an editor left to itself decides it
        editor.setPlainText(rebuilt.toPlainText());
        QCOMPARE(directions(*appended.document()), directions(*editor.document()));
        QCOMPARE(directions(*rebuilt.document()), directions(*editor.document()));
    }

    void scrolled_to_the_bottom_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        const QStringList shorts = numbered(400, QStringLiteral("%1"));
        const QStringList longs =
            numbered(400, QStringLiteral("[12:00:00] [Server thread/INFO]: %1 ") + QString(150, QLatin1Char('x')));
        QTest::addRow("even lines") << numbered(300) << numbered(2500);
        QTest::addRow("long lines, then short") << (longs + shorts) << (shorts + longs);
        QTest::addRow("short lines, then long") << (shorts + longs) << (longs + shorts);
    }

    // A replacement (a new run of the server) shows its newest line, even after the user
    // scrolled up and selected text, and it stays in view once the layout has settled.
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
        QVERIFY(view.new_lines_button()->isHidden());
        QTest::qWait(100);
        QCOMPARE(bar->value(), bar->maximum());
    }

    // New lines while the user is at the bottom, scrolled up, or holding a selection.
    // `before`: lines shown first; `scroll`: where the user scrolls to ("bottom", "up");
    // `select`: a selection of three lines near the top of the view; `added`: lines
    // appended next (enough to drop old ones when the view is full).
    void reading_back_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("scroll");
        QTest::addColumn<bool>("select");
        QTest::addColumn<int>("added");
        QTest::addColumn<bool>("follows");
        QTest::addRow("at the bottom: follows") << 300 << "bottom" << false << 50 << true;
        QTest::addRow("at the bottom of a full view: follows") << 2000 << "bottom" << false << 300 << true;
        QTest::addRow("scrolled up: stays") << 300 << "up" << false << 50 << false;
        QTest::addRow("scrolled up in a full view: stays on its line") << 2000 << "up" << false << 300 << false;
        QTest::addRow("selection at the bottom: kept") << 300 << "bottom" << true << 50 << false;
        QTest::addRow("selection scrolled up in a full view: kept") << 2000 << "up" << true << 300 << false;
        QTest::addRow("more new lines than the view holds") << 2000 << "up" << false << 2500 << false;
    }

    void reading_back()
    {
        QFETCH(int, before);
        QFETCH(QString, scroll);
        QFETCH(bool, select);
        QFETCH(int, added);
        QFETCH(bool, follows);
        LogView view;
        view.resize(500, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QScrollBar* bar = view.verticalScrollBar();
        const QStringList lines = numbered(before + added);
        view.set_lines(lines.mid(0, before));

        if (scroll == QLatin1String("up"))
            bar->setValue(bar->maximum() / 2);
        const auto first_visible = [&] { return view.cursorForPosition(QPoint(0, 0)).block().text(); };
        const QString top_line = first_visible();
        QString selected;
        if (select) {
            QTextCursor c = view.cursorForPosition(QPoint(0, 0));
            c.movePosition(QTextCursor::Down);
            c.movePosition(QTextCursor::StartOfBlock);
            c.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 3);
            view.setTextCursor(c);
            selected = c.selectedText();
            QVERIFY(!selected.isEmpty());
        }
        QVERIFY(view.new_lines_button()->isHidden());

        view.append_lines(lines.mid(before));
        QTest::qWait(50);
        QCOMPARE(view.document()->blockCount() - 1, qMin(before + added, LogView::MAX_LINES));
        if (follows) {
            QCOMPARE(bar->value(), bar->maximum());
            QVERIFY(view.new_lines_button()->isHidden());
            return;
        }
        QVERIFY(bar->value() < bar->maximum());
        QVERIFY(view.new_lines_button()->isVisible());
        if (added < LogView::MAX_LINES)
            QCOMPARE(first_visible(), top_line);
        if (select)
            QCOMPARE(view.textCursor().selectedText(), selected);

        // The button brings the view back to the newest line, and it follows again.
        QTest::mouseClick(view.new_lines_button(), Qt::LeftButton);
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(view.new_lines_button()->isHidden());
        QVERIFY(!view.textCursor().hasSelection());
        view.append_lines({QStringLiteral("newest")});
        QCOMPARE(bar->value(), bar->maximum());
    }

    // A sent command brings the view down; its reply follows; failures read as such.
    void commands_and_replies()
    {
        LogView view;
        view.resize(500, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.set_lines(numbered(300));
        view.verticalScrollBar()->setValue(0);
        view.append_command(QStringLiteral("list"));
        QCOMPARE(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
        view.append_reply(true, QStringLiteral("There are 0 of a max of 20 players online: "));
        view.append_reply(true, QString()); // an empty reply adds nothing
        view.append_command(QStringLiteral("say hi"));
        view.append_reply(false, QStringLiteral("No answer from the server within the time-out."));
        QVERIFY(
            view.toPlainText().endsWith(QStringLiteral("line 299\n> list\nThere are 0 of a max of 20 players online: \n"
                                                       "> say hi\nNo answer from the server within the time-out.\n")));
        const auto blocks = looks(*view.document());
        const Look& reply = blocks[blocks.size() - 2];
        const Look& command = blocks[blocks.size() - 3];
        QVERIFY(command.colour != GREY && command.colour != reply.colour);
        QVERIFY(reply.colour != GREY);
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
