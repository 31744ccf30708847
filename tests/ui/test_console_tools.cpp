// The server page's console tools against the fake game server: commands typed into
// the command line and their replies, the history across pages and runs, the plain
// replies when nothing can be sent, a silent server that never freezes the window,
// and the graphs fed by the page's polls.

#include "core/run/command_history.h"
#include "core/run/runtime.h"
#include "core/run/server_stop.h"
#include "core/run/stat_history.h"
#include "server_page_fixture.h"
#include "support/widgets.h"
#include "ui/server_detail.h"
#include "ui/widgets/console_input.h"
#include "ui/widgets/log_view.h"
#include "ui/widgets/stat_graph.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace hy;
using namespace Qt::Literals::StringLiterals;
using runtime::REGISTRY;
using stat_history::Series;
using ui::ServerDetail;

namespace {

void type_command(ServerDetail& page, const QString& text)
{
    test::child<ui::ConsoleInput>(&page, "ConsoleInput")->setFocus();
    QTest::keyClicks(test::child<ui::ConsoleInput>(&page, "ConsoleInput"), text);
    QTest::keyClick(test::child<ui::ConsoleInput>(&page, "ConsoleInput"), Qt::Key_Return);
}

QString console_text(const ServerDetail& page) { return test::child<ui::LogView>(&page, "Console")->toPlainText(); }

// Starts the fake through the registry and waits until RCON answers.
void start(const QString& id, const test::FakeServerFolder& srv, const QStringList& env = {})
{
    test::ScopedEnv scoped(env);
    REGISTRY.start(id, u"vanilla"_s, srv.dir, 2);
    if (!test::wait_until([&] { return test::port_answers(srv.rcon_port) || test::port_answers(srv.game_port); }))
        qFatal("the fake server did not come up");
}

} // namespace

class TestConsoleTools : public QObject {
    Q_OBJECT

    std::unique_ptr<test::PageHome> m_home;

private Q_SLOTS:
    void init() { m_home = std::make_unique<test::PageHome>(); }

    void cleanup()
    {
        for (const auto& id : REGISTRY.list_running_ids())
            server_stop::stop_and_drop(id, REGISTRY.get(id)->server_dir);
        m_home.reset();
    }

    // A command and its reply appear in the console, in that order, the command set
    // apart; a leading slash is dropped; the line empties for the next command.
    void a_command_and_its_reply()
    {
        const auto srv = m_home->add_server(u"c1"_s);
        start(u"c1"_s, srv, {u"HY_FAKE_PLAYERS=Alex"_s});
        ServerDetail page(u"c1"_s);
        page.resize(900, 700);
        page.show();
        QVERIFY(test::wait_until([&] { return console_text(page).contains(u"Done ("_s); }));

        type_command(page, u"/list"_s);
        QCOMPARE(test::child<ui::ConsoleInput>(&page, "ConsoleInput")->text(), QString());
        QVERIFY(test::wait_until([&] { return console_text(page).contains(u"players online: Alex"_s); }));
        const QString text = console_text(page);
        QVERIFY2(text.contains(u"> list\nThere are 1 of a max of 20 players online: Alex"_s),
                 qPrintable(text.right(300)));

        type_command(page, u"say hi"_s);
        QVERIFY(test::wait_until([&] { return console_text(page).contains(u"> say hi"_s); }));
        // Empty input sends nothing and records nothing.
        type_command(page, u"   "_s);
        QCOMPARE(test::child<ui::ConsoleInput>(&page, "ConsoleInput")->history().entries(),
                 (QStringList{u"list"_s, u"say hi"_s}));
    }

    void plain_replies_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("reply");
        QTest::addRow("not running") << u"stopped"_s << u"The server is not running."_s;
        QTest::addRow("wrong password") << u"wrong-password"_s << u"Wrong RCON password"_s;
    }

    void plain_replies()
    {
        QFETCH(QString, mode);
        QFETCH(QString, reply);
        const auto srv = m_home->add_server(u"r1"_s);
        if (mode == u"wrong-password"_s) {
            start(u"r1"_s, srv);
            test::write_file(QDir(srv.dir).filePath(u"rcon_password.txt"_s), "not-the-password");
        }
        ServerDetail page(u"r1"_s);
        page.show();
        // A running server's console fills first (its first fill is a rebuild, which
        // would take an earlier echo with it).
        if (mode != u"stopped"_s)
            QVERIFY(test::wait_until([&] { return console_text(page).contains(u"Done ("_s); }));
        type_command(page, u"list"_s);
        QVERIFY(test::wait_until([&] { return console_text(page).contains(reply); }));
        QVERIFY(console_text(page).indexOf(u"> list"_s) < console_text(page).indexOf(reply));
    }

    // A server that accepts RCON and never answers: the reply says so once the time-out
    // has passed, and the window kept handling events all along.
    void a_silent_server_times_out_while_the_window_answers()
    {
        const auto srv = m_home->add_server(u"s1"_s);
        start(u"s1"_s, srv, {u"HY_FAKE_SILENT_RCON=1"_s});
        ServerDetail page(u"s1"_s);
        page.show();
        QVERIFY(test::wait_until([&] { return console_text(page).contains(u"Done ("_s); }));

        QElapsedTimer since_tick;
        qint64 longest = 0;
        int ticks = 0;
        QTimer heartbeat;
        heartbeat.setInterval(20);
        connect(&heartbeat, &QTimer::timeout, this, [&] {
            if (ticks++ > 0)
                longest = std::max(longest, since_tick.elapsed());
            since_tick.restart();
        });
        heartbeat.start();
        since_tick.start();
        type_command(page, u"list"_s);
        QVERIFY(test::wait_until([&] { return console_text(page).contains(u"No answer from the server"_s); }, 40000));
        QVERIFY2(ticks > 50, qPrintable(QString::number(ticks)));
        QVERIFY2(longest < 1000, qPrintable(QString::number(longest))); // polls and the command ran off the UI thread
    }

    // Up and Down walk the commands sent, newest first, on a new page of the same server
    // too (as after a restart of the application: read back from the server's file).
    void history_across_pages()
    {
        const auto srv = m_home->add_server(u"h1"_s);
        {
            ServerDetail page(u"h1"_s);
            page.show();
            for (const QString& c : {u"list"_s, u"/say one"_s, u"weather clear"_s})
                type_command(page, c);
        }
        QCOMPARE(command_history::load(command_history::history_path(srv.dir)),
                 (QStringList{u"list"_s, u"say one"_s, u"weather clear"_s}));

        ServerDetail page(u"h1"_s);
        page.show();
        auto* input = test::child<ui::ConsoleInput>(&page, "ConsoleInput");
        input->setFocus();
        QTest::keyClicks(input, u"draft"_s);
        QStringList shown;
        for (const auto key :
             {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) {
            QTest::keyClick(input, key);
            shown << input->text();
        }
        QCOMPARE(shown, (QStringList{u"weather clear"_s, u"say one"_s, u"list"_s, u"list"_s, u"say one"_s,
                                     u"weather clear"_s, u"draft"_s}));
    }

    // Each poll adds a sample; the graphs show the current figure and the peak; a
    // restart of the server keeps the history, with a gap while it was down.
    void graphs_fill_from_polls()
    {
        const auto srv = m_home->add_server(u"g1"_s);
        start(u"g1"_s, srv, {u"HY_FAKE_PLAYERS=Alex,Steve"_s});
        ServerDetail page(u"g1"_s);
        page.resize(900, 700);
        page.show();
        test::child<QTabWidget>(&page, "PageTabs")->setCurrentWidget(test::child<QWidget>(&page, "GraphsTab"));
        QVERIFY(test::wait_until([&] { return page.stats().current(Series::Players) == 2.0; }));
        QVERIFY(page.stats().current(Series::Ram).value_or(0) > 0);
        QVERIFY(test::child<ui::StatGraph>(&page, "PlayersGraph")->caption().contains(u"2   peak 2"_s));

        server_stop::stop_and_drop(u"g1"_s, srv.dir);
        page.refresh();
        QVERIFY(test::wait_until([&] { return !page.stats().empty() && !page.stats().current(Series::Ram); }, 8000));
        const int before = page.stats().size();
        QVERIFY(test::child<ui::StatGraph>(&page, "RamGraph")->caption().startsWith(u"RAM   —   peak"_s));
        start(u"g1"_s, srv);
        page.refresh();
        QVERIFY(test::wait_until([&] { return page.stats().current(Series::Ram).has_value(); }, 8000));
        QVERIFY(page.stats().size() > before);
        QVERIFY(page.stats().runs(Series::Ram).size() >= 2); // before and after, not joined
    }
};

QTEST_MAIN(TestConsoleTools)
#include "test_console_tools.moc"
