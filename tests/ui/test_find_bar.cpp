// Finding text in the console: matches in lines of every colour and across the runs of
// one line, next and previous wrapping at the ends, no match, new lines while the bar
// is open, and Escape.

#include "ui/widgets/find_bar.h"
#include "ui/widgets/log_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QtTest>

using hy::ui::FindBar;
using hy::ui::LogView;
using namespace Qt::Literals::StringLiterals;

namespace {

// A console with lines of each level, and one command echoed with its reply.
struct Console {
    QWidget host;
    LogView* view;
    FindBar* bar;

    Console()
    {
        auto* layout = new QVBoxLayout(&host);
        view = new LogView(&host);
        bar = new FindBar(view, &host);
        layout->addWidget(view);
        layout->addWidget(bar);
        QObject::connect(view, &LogView::content_changed, bar, &FindBar::refresh);
        view->set_lines({u"[12:00:00] [Server thread/INFO]: Preparing level \"world\""_s,
                         u"[12:00:01] [Server thread/WARN]: Can't keep up! Is the World overloaded?"_s,
                         u"[12:00:02] [Server thread/ERROR]: Failed to save world"_s, u"plain line"_s});
        view->append_command(u"say hello world"_s);
        view->append_reply(true, u"[Rcon] hello world"_s);
        host.resize(700, 400);
        host.show();
    }

    // Line number and text of each match.
    QStringList found() const
    {
        QStringList out;
        for (const auto& c : bar->matches())
            out << u"%1:%2"_s.arg(c.block().blockNumber()).arg(c.selectedText());
        return out;
    }
    int current_line() const { return view->textCursor().block().blockNumber(); }
};

} // namespace

class TestFindBar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void finding_data()
    {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QStringList>("found");
        QTest::addRow("every colour, any letter case")
            << u"world"_s << QStringList{u"0:world"_s, u"1:World"_s, u"2:world"_s, u"4:world"_s, u"5:world"_s};
        QTest::addRow("across the prompt and the command") << u"> say"_s << QStringList{u"4:> say"_s};
        QTest::addRow("no match") << u"creeper"_s << QStringList{};
    }

    void finding()
    {
        QFETCH(QString, needle);
        QFETCH(QStringList, found);
        Console c;
        c.bar->open();
        QTest::keyClicks(c.bar->field(), needle);
        QCOMPARE(c.found(), found);
        QCOMPARE(c.view->extraSelections().size(), found.size()); // each one highlighted
        if (found.isEmpty()) {
            QCOMPARE(c.bar->count_label()->text(), u"No matches"_s);
            QCOMPARE(c.bar->field()->property("found").toBool(), false);
            QCOMPARE(c.bar->current_index(), -1);
        } else {
            QCOMPARE(c.bar->count_label()->text(), u"1 of %1"_s.arg(found.size()));
            QCOMPARE(c.view->textCursor().selectedText(), c.bar->matches().first().selectedText());
        }
    }

    void next_and_previous_wrap()
    {
        Console c;
        c.bar->open();
        QTest::keyClicks(c.bar->field(), u"hello"_s); // lines 4 and 5
        QCOMPARE(c.current_line(), 4);
        QTest::keyClick(c.bar->field(), Qt::Key_Return);
        QCOMPARE(c.current_line(), 5);
        QTest::keyClick(c.bar->field(), Qt::Key_Return); // past the last: the first again
        QCOMPARE(c.current_line(), 4);
        QCOMPARE(c.bar->count_label()->text(), u"1 of 2"_s);
        QTest::keyClick(c.bar->field(), Qt::Key_Return, Qt::ShiftModifier); // before the first: the last
        QCOMPARE(c.current_line(), 5);
        QCOMPARE(c.bar->count_label()->text(), u"2 of 2"_s);
    }

    void new_lines_are_highlighted_too()
    {
        Console c;
        c.bar->open();
        QTest::keyClicks(c.bar->field(), u"hello"_s);
        QTest::keyClick(c.bar->field(), Qt::Key_Return); // current: line 5
        c.view->append_lines({u"hello again"_s});
        QCOMPARE(c.bar->match_count(), 3);
        QCOMPARE(c.view->extraSelections().size(), 3);
        QCOMPARE(c.current_line(), 5); // the reader's match stays current
        QCOMPARE(c.bar->count_label()->text(), u"2 of 3"_s);
    }

    void escape_closes()
    {
        Console c;
        c.bar->open();
        QTest::keyClicks(c.bar->field(), u"world"_s);
        QVERIFY(!c.view->extraSelections().isEmpty());
        QTest::keyClick(c.bar->field(), Qt::Key_Escape);
        QVERIFY(c.bar->isHidden());
        QVERIFY(c.view->extraSelections().isEmpty());
        c.bar->open(); // the last search is there again, found again
        QCOMPARE(c.bar->field()->text(), u"world"_s);
        QCOMPARE(c.bar->match_count(), 5);
    }
};

QTEST_MAIN(TestFindBar)
#include "test_find_bar.moc"
