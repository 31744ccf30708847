// The server page: how it is built, what a status update shows, the poll against the
// fake game server, the power control through the top-bar button, and the public
// address row with loopback echo services.

#include "core/base/error.h"
#include "core/platform/process_table.h"
#include "core/run/launch.h"
#include "core/run/runtime.h"
#include "core/run/server_stop.h"
#include "core/server/config.h"
#include "core/server/server_manager.h"
#include "fakes/http_fake.h"
#include "support/fake_server_folder.h"
#include "support/test_support.h"
#include "support/widgets.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/server_detail.h"
#include "ui/server_grid.h"
#include "ui/widgets/log_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include <optional>

using namespace hy;
using namespace Qt::Literals::StringLiterals;
using json_io::Json;
using runtime::REGISTRY;
using server_poll::StatusSnapshot;
using ui::MainWindow;
using ui::ServerDetail;

Q_DECLARE_METATYPE(hy::server_poll::StatusSnapshot)

namespace {

// What a power button shows: text, colour of its style, enabled.
struct PowerState {
    QString text;
    QString colour;
    bool enabled;
    bool operator==(const PowerState&) const = default;
};

char* toString(const PowerState& s)
{
    return QTest::toString(u"%1 / %2 / %3"_s.arg(s.text, s.colour, s.enabled ? u"enabled"_s : u"disabled"_s));
}

PowerState state_of(const QPushButton* b) { return {b->text(), b->property("tone").toString(), b->isEnabled()}; }

const PowerState kNew{u"Start"_s, u"green"_s, true};
const PowerState kStopped{u"▶  Start"_s, u"green"_s, true};
const PowerState kStarting{u"Starting..."_s, u"orange"_s, false};
const PowerState kStartFailed{u"Starting..."_s, u"orange"_s, true};
const PowerState kRunning{u"Stop"_s, u"red"_s, true};
const PowerState kStopping{u"Stopping..."_s, u"orange"_s, false};

bool wait_for_state(const QPushButton* b, const PowerState& s, int ms = 10000)
{
    return test::wait_until([&] { return state_of(b) == s; }, ms);
}

StatusSnapshot snap(std::optional<bool> proc, std::optional<double> cpu = {}, std::optional<double> ram = {},
                    std::optional<qint64> pid = {}, std::optional<int> online = {}, std::optional<int> maxp = {},
                    QStringList names = {})
{
    StatusSnapshot s;
    s.proc = proc;
    s.cpu = cpu;
    s.ram_mb = ram;
    s.pid = pid;
    s.online = online;
    s.maxp = maxp;
    s.names = std::move(names);
    return s;
}

QStringList rows_of(const QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

QStringList tab_titles(const QTabWidget* tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

} // namespace

Q_DECLARE_METATYPE(PowerState)

class TestServerDetail : public QObject {
    Q_OBJECT

    test::HttpFake m_echo; // the public-address services, fixed for the process
    QTemporaryDir m_tmp;
    std::optional<test::TempHome> m_home;
    Json m_servers = Json::array();
    int m_folders = 0;

    test::FakeServerFolder new_server(const QString& id, const QString& exposure = u"playit"_s)
    {
        auto srv = test::make_fake_server_folder(m_tmp.filePath(u"servers/%1-%2"_s.arg(id).arg(++m_folders)));
        add_entry({{"id", id.toStdString()},
                   {"name", "Server " + id.toStdString()},
                   {"kind", "vanilla"},
                   {"path", srv.dir.toStdString()},
                   {"port", srv.game_port},
                   {"rcon_port", srv.rcon_port},
                   {"has_playit", false},
                   {"public_addr", ""},
                   {"exposure", exposure.toStdString()},
                   {"allow_non_premium", true},
                   {"ram_gb", 2},
                   {"emoji", "🌲"}});
        return srv;
    }

    void add_entry(const Json& entry)
    {
        m_servers.push_back(entry);
        json_io::write_json(config::DB_PATH(), Json{{"servers", m_servers}});
    }

    // Sets one member of the stored entry with that id.
    void set_member(const QString& id, const char* key, const Json& value)
    {
        for (auto& e : m_servers) {
            if (e["id"] == id.toStdString()) {
                if (value.is_null())
                    e.erase(key);
                else
                    e[key] = value;
            }
        }
        json_io::write_json(config::DB_PATH(), Json{{"servers", m_servers}});
    }

    void serve_addresses(const QByteArray& a, const QByteArray& b, const QByteArray& c)
    {
        m_echo.body(u"/a"_s, a);
        m_echo.body(u"/b/ip"_s, b);
        m_echo.body(u"/c/ip"_s, c);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Read once per process, so set before any page exists.
        qputenv("HEARTHYARD_PUBLIC_IP_SERVICES",
                (m_echo.url(u"/a"_s) + u","_s + m_echo.url(u"/b/ip"_s) + u","_s + m_echo.url(u"/c/ip"_s)).toUtf8());
        serve_addresses("", "", "");
    }

    void init()
    {
        m_home.emplace();
        config::ensure_dirs();
        m_servers = Json::array();
    }

    void cleanup()
    {
        for (const auto& id : REGISTRY.list_running_ids())
            server_stop::stop_and_drop(id, REGISTRY.get(id)->server_dir);
        m_home.reset();
    }

    // ---- Building the page -------------------------------------------------------

    void building_data()
    {
        QTest::addColumn<QString>("kind");     // "<absent>": no member
        QTest::addColumn<QString>("exposure"); // "<absent>": no member
        QTest::addColumn<QString>("kind_label");
        QTest::addColumn<bool>("address_row");
        QTest::addRow("vanilla, playit") << u"vanilla"_s << u"playit"_s << u"⚡ Vanilla"_s << false;
        QTest::addRow("bmc5, port forwarding") << u"bmc5"_s << u"portforward"_s << u"📦 Better MC 5"_s << true;
        QTest::addRow("modpack, empty exposure") << u"modpack"_s << QString() << u"modpack"_s << false;
        QTest::addRow("no kind, no exposure") << u"<absent>"_s << u"<absent>"_s << QString() << false;
    }

    void building()
    {
        QFETCH(QString, kind);
        QFETCH(QString, exposure);
        QFETCH(QString, kind_label);
        QFETCH(bool, address_row);
        new_server(u"b1"_s);
        set_member(u"b1"_s, "kind", kind == u"<absent>"_s ? Json() : Json(kind.toStdString()));
        set_member(u"b1"_s, "exposure", exposure == u"<absent>"_s ? Json() : Json(exposure.toStdString()));

        ServerDetail page(u"b1"_s);
        page.resize(900, 700);
        page.show();
        QCOMPARE(page.objectName(), u"ServerDetail"_s);
        const auto labels = page.findChildren<QLabel*>();
        const auto has_label = [&](const QString& text) {
            return std::any_of(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == text; });
        };
        QVERIFY(has_label(u"🌲  Server b1"_s));
        QVERIFY(kind_label.isEmpty() || has_label(kind_label));
        QCOMPARE(test::child<QLabel>(&page, "StateBadge")->text(), u"○  OFFLINE"_s);
        for (QLabel* v : {test::nth<QLabel>(&page, "StatValue", 0), test::nth<QLabel>(&page, "StatValue", 1),
                          test::nth<QLabel>(&page, "StatValue", 2), test::nth<QLabel>(&page, "StatValue", 3)})
            QCOMPARE(v->text(), u"—"_s);
        QCOMPARE(tab_titles(test::child<QTabWidget>(&page, "PageTabs")),
                 (QStringList{u"📋  Console"_s, u"⚙️  Configuración"_s, u"🔧  Advanced"_s, u"📈  Graphs"_s}));
        QVERIFY(test::child<QWidget>(&page, "ConfigTab")->isAncestorOf(test::child<QCheckBox>(&page, "CrackedMode")));
        QVERIFY(test::child<QWidget>(&page, "AdvancedTab")->isAncestorOf(test::child<QPushButton>(&page, "DangerBtn")));
        QCOMPARE(test::child<QLabel>(&page, "PlayerNames")->text(), u"Nobody online"_s);
        QVERIFY(test::child<QPushButton>(&page, "PowerState")->isHidden());
        QCOMPARE(state_of(test::child<QPushButton>(&page, "PowerState")), kNew);

        QCOMPARE(test::child<QLabel>(&page, "AddressValue")->isVisible(), address_row);
        QCOMPARE(test::child<QPushButton>(&page, "CopyAddress")->isVisible(), address_row);
        if (address_row) {
            QCOMPARE(test::child<QLabel>(&page, "AddressValue")->text(), u"Detecting..."_s);
            QVERIFY(!test::child<QPushButton>(&page, "CopyAddress")->isEnabled());
        }
    }

    void a_missing_server_opens_nothing()
    {
        new_server(u"here"_s);
        try {
            ServerDetail page(u"gone"_s);
            QFAIL("a page was built for a missing server");
        } catch (const Error& e) {
            QCOMPARE(e.message(), u"Server not found"_s);
        }
        message_box::Seam seam;
        MainWindow w;
        w.open_server(u"gone"_s);
        QCOMPARE(test::child<QStackedLayout>(&w, "PageStack")->count(), 1);
        QCOMPARE(test::child<QStackedLayout>(&w, "PageStack")->currentIndex(), 0);
        QVERIFY(test::child<QPushButton>(&w, "BtnBack")->isHidden());
        QVERIFY(seam.shown().isEmpty());
    }

    void opening_again_shows_the_same_page()
    {
        new_server(u"same"_s);
        MainWindow w;
        w.open_server(u"same"_s);
        auto* page = w.page_of(u"same"_s);
        QVERIFY(page);
        QCOMPARE(test::child<QStackedLayout>(&w, "PageStack")->currentWidget(), page);
        QVERIFY(!test::child<QPushButton>(&w, "BtnBack")->isHidden() &&
                test::child<QPushButton>(&w, "BtnCreate")->isHidden() &&
                !test::child<QPushButton>(&w, "TopPower")->isHidden());
        w.go_home();
        QCOMPARE(test::child<QStackedLayout>(&w, "PageStack")->currentIndex(), 0);
        w.open_server(u"same"_s);
        QCOMPARE(w.page_of(u"same"_s), page);
        QCOMPARE(test::child<QStackedLayout>(&w, "PageStack")->count(), 2);
        QCOMPARE(test::child<QStackedLayout>(&w, "PageStack")->currentWidget(), page);
        // The poll clock and the grace period, no second clock.
        QCOMPARE(page->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly).count(), 2);
    }

    // ---- Showing a snapshot --------------------------------------------------------

    void apply_update_data()
    {
        QTest::addColumn<StatusSnapshot>("s");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QStringList>("figures"); // CPU, RAM, PLAYERS, PID
        QTest::addColumn<QString>("names_line");
        QTest::addColumn<PowerState>("power");

        const QString d = u"—"_s;
        QTest::addRow("running") << snap(true, 12.345, 1023.5, 4242, 3, 20, {u"Alex"_s, u"Steve"_s}) << u"●  ONLINE"_s
                                 << QStringList{u"12.3%"_s, u"1024 MB"_s, u"3/20"_s, u"4242"_s}
                                 << u"🟢  Alex, Steve"_s << kRunning;
        QTest::addRow("first CPU reading")
            << snap(true, 0.0, 0.4, 7) << u"●  ONLINE"_s << QStringList{u"0.0%"_s, u"0 MB"_s, d, u"7"_s}
            << u"Nobody online"_s << kRunning;
        QTest::addRow("cpu rounds up") << snap(true, 99.96, 2.6, 1) << u"●  ONLINE"_s
                                       << QStringList{u"100.0%"_s, u"3 MB"_s, d, u"1"_s} << u"Nobody online"_s
                                       << kRunning;
        QTest::addRow("pid 0") << snap(true, 1.0, 1.0, 0) << u"●  ONLINE"_s << QStringList{u"1.0%"_s, u"1 MB"_s, d, d}
                               << u"Nobody online"_s << kRunning;
        QTest::addRow("figures unknown while running")
            << snap(true) << u"●  ONLINE"_s << QStringList{d, d, d, d} << u"Nobody online"_s << kRunning;
        QTest::addRow("not running hides the figures") << snap(false, 5.0, 100.0, 99) << u"○  OFFLINE"_s
                                                       << QStringList{d, d, d, d} << u"Nobody online"_s << kStopped;
        QTest::addRow("null counts as not running") << snap(std::nullopt, 5.0, 100.0, 99) << u"○  OFFLINE"_s
                                                    << QStringList{d, d, d, d} << u"Nobody online"_s << kStopped;
        QTest::addRow("counts without a process") << snap(false, {}, {}, {}, 1, 8, {u"Zed"_s}) << u"○  OFFLINE"_s
                                                  << QStringList{d, d, u"1/8"_s, d} << u"🟢  Zed"_s << kStopped;
        QTest::addRow("only one count") << snap(true, {}, {}, {}, 2, {}) << u"●  ONLINE"_s << QStringList{d, d, d, d}
                                        << u"Nobody online"_s << kRunning;
        QTest::addRow("no players of 0") << snap(true, {}, {}, {}, 0, 20) << u"●  ONLINE"_s
                                         << QStringList{d, d, u"0/20"_s, d} << u"Nobody online"_s << kRunning;
    }

    void apply_update()
    {
        QFETCH(StatusSnapshot, s);
        QFETCH(QString, badge);
        QFETCH(QStringList, figures);
        QFETCH(QString, names_line);
        QFETCH(PowerState, power);
        new_server(u"u1"_s);
        ServerDetail page(u"u1"_s);
        // Earlier names are replaced, not added to.
        page._apply_update(snap(true, {}, {}, {}, 1, 1, {u"Old"_s}));
        page._apply_update(s);

        QCOMPARE(test::child<QLabel>(&page, "StateBadge")->text(), badge);
        QCOMPARE(test::child<QLabel>(&page, "StateBadge")->property("state").toString() == u"online"_s,
                 s.proc.value_or(false));
        QCOMPARE((QStringList{test::nth<QLabel>(&page, "StatValue", 0)->text(),
                              test::nth<QLabel>(&page, "StatValue", 1)->text(),
                              test::nth<QLabel>(&page, "StatValue", 2)->text(),
                              test::nth<QLabel>(&page, "StatValue", 3)->text()}),
                 figures);
        QCOMPARE(test::child<QLabel>(&page, "PlayerNames")->text(), names_line);
        QCOMPARE(test::child<QLabel>(&page, "PlayerNames")->property("state").toString() == u"some"_s,
                 !s.names.isEmpty());
        QCOMPARE(rows_of(test::child<QListWidget>(&page, "PlayerList")), s.names);
        QCOMPARE(state_of(test::child<QPushButton>(&page, "PowerState")), power);
        QVERIFY(!page.poll_in_flight());
    }

    // During a start's grace period the button waits for an update that finds the
    // server both running and answering the status ping.
    void grace_period_ends_once_the_server_answers_data()
    {
        QTest::addColumn<StatusSnapshot>("s");
        QTest::addColumn<PowerState>("power");
        QTest::addRow("running and answering") << snap(true, 1.0, 100.0, 42, 0, 20) << kRunning;
        QTest::addRow("running, ping not answered yet") << snap(true, 1.0, 100.0, 42) << kStarting;
        QTest::addRow("answering, no process (another program)") << snap(false, {}, {}, {}, 0, 20) << kStarting;
        QTest::addRow("nothing yet") << snap(false) << kStarting;
    }

    void grace_period_ends_once_the_server_answers()
    {
        QFETCH(StatusSnapshot, s);
        QFETCH(PowerState, power);
        QCOMPARE(server_poll::start_settled(s), power == kRunning);
        new_server(u"g1"_s);
        ServerDetail page(u"g1"_s);
        page.power_control().start_begun();
        page._apply_update(s);
        QCOMPARE(state_of(test::child<QPushButton>(&page, "PowerState")), power);
        QCOMPARE(page.power_control().starting, power != kRunning);
    }

    // Player names are free text in offline mode: shown as typed, never as markup.
    void player_names_are_plain_text()
    {
        new_server(u"n1"_s);
        ServerDetail page(u"n1"_s);
        page._apply_update(snap(true, {}, {}, {}, 1, 20, {u"<b>Bold</b>&amp;"_s}));
        QCOMPARE(test::child<QLabel>(&page, "PlayerNames")->textFormat(), Qt::PlainText);
        QCOMPARE(test::child<QLabel>(&page, "PlayerNames")->text(), u"🟢  <b>Bold</b>&amp;"_s);
    }

    void console_redrawn_only_for_new_lines()
    {
        new_server(u"c1"_s);
        ServerDetail page(u"c1"_s);
        const auto with_log = [](QStringList lines) {
            StatusSnapshot s = snap(false);
            s.log = std::move(lines);
            return s;
        };
        const QStringList first{u"[12:00:00] [Server thread/INFO]: one"_s, u"two"_s};
        page._apply_update(with_log(first));
        QCOMPARE(test::child<ui::LogView>(&page, "Console")->toPlainText(),
                 u"[12:00:00] [Server thread/INFO]: one\ntwo\n"_s);

        test::child<ui::LogView>(&page, "Console")->selectAll(); // what the user did stays while nothing new came
        page._apply_update(with_log(first));
        QVERIFY(test::child<ui::LogView>(&page, "Console")->textCursor().hasSelection());
        page._apply_update(with_log({}));
        QVERIFY(test::child<ui::LogView>(&page, "Console")->textCursor().hasSelection());
        QCOMPARE(test::child<ui::LogView>(&page, "Console")->toPlainText(),
                 u"[12:00:00] [Server thread/INFO]: one\ntwo\n"_s);

        page._apply_update(with_log({u"two"_s, u"three"_s}));
        QCOMPARE(test::child<ui::LogView>(&page, "Console")->toPlainText(), u"two\nthree\n"_s);
        QVERIFY(!test::child<ui::LogView>(&page, "Console")->textCursor().hasSelection());
    }

    // ---- The poll on the page ------------------------------------------------------

    void page_shows_its_server_data()
    {
        QTest::addColumn<bool>("from_app");
        QTest::addRow("started from the application") << true;
        QTest::addRow("started outside it") << false;
    }

    void page_shows_its_server()
    {
        QFETCH(bool, from_app);
        const auto srv = new_server(u"p1"_s);
        const QStringList env{u"HY_FAKE_PLAYERS=Alex,Steve"_s};
        std::optional<test::FakeServerProcess> outside;
        qint64 pid = 0;
        if (from_app) {
            test::ScopedEnv scoped(env);
            pid = REGISTRY.start(u"p1"_s, u"vanilla"_s, srv.dir, 2)->popen->pid();
            QVERIFY(test::wait_until([&] { return test::port_answers(srv.rcon_port); }));
        } else {
            outside.emplace(srv, env);
            pid = outside->pid();
        }

        ServerDetail page(u"p1"_s);
        QVERIFY(test::wait_until([&] { return test::nth<QLabel>(&page, "StatValue", 2)->text() == u"2/20"_s; }));
        QCOMPARE(test::child<QLabel>(&page, "StateBadge")->text(), u"●  ONLINE"_s);
        QCOMPARE(test::nth<QLabel>(&page, "StatValue", 3)->text(), QString::number(pid));
        QVERIFY(test::nth<QLabel>(&page, "StatValue", 0)->text().endsWith(u'%'));
        QVERIFY(test::nth<QLabel>(&page, "StatValue", 1)->text().endsWith(u" MB"_s));
        QCOMPARE(test::child<QLabel>(&page, "PlayerNames")->text(), u"🟢  Alex, Steve"_s);
        QCOMPARE(rows_of(test::child<QListWidget>(&page, "PlayerList")), (QStringList{u"Alex"_s, u"Steve"_s}));
        QCOMPARE(state_of(test::child<QPushButton>(&page, "PowerState")), kRunning);
        if (from_app)
            QVERIFY(test::child<ui::LogView>(&page, "Console")->toPlainText().contains(u"Done ("_s));
        else
            QCOMPARE(test::child<ui::LogView>(&page, "Console")->toPlainText(), QString());
    }

    // A page that is not on screen polls nothing and shows nothing new; shown again, it
    // catches up at once (before its next tick) by appending what the server printed
    // meanwhile to what it showed.
    void hidden_page_rests_until_shown()
    {
        const auto srv = new_server(u"h1"_s);
        runtime::RunningServerPtr row;
        {
            test::ScopedEnv env({u"HY_FAKE_TICK_MS=50"_s});
            row = REGISTRY.start(u"h1"_s, u"vanilla"_s, srv.dir, 2);
        }
        message_box::Seam seam;
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.open_server(u"h1"_s);
        auto* page = w.page_of(u"h1"_s);
        QVERIFY(test::wait_until(
            [&] { return test::child<ui::LogView>(page, "Console")->toPlainText().contains(u"Tick 3:"_s); }));
        const QString first_shown = test::child<ui::LogView>(page, "Console")->toPlainText();

        w.go_home();
        QVERIFY(!page->findChild<QTimer*>(u"PollTimer"_s)->isActive());
        QVERIFY(test::wait_until([&] { return !page->poll_in_flight(); })); // a poll under way may end, unshown
        const QString hidden_text = test::child<ui::LogView>(page, "Console")->toPlainText();
        QSignalSpy updates(page->findChild<ui::Poller*>(), &ui::Poller::updated);
        QTest::qWait(ServerDetail::POLL_INTERVAL_MS + 700);
        QCOMPARE(updates.count(), 0);
        QCOMPARE(test::child<ui::LogView>(page, "Console")->toPlainText(), hidden_text);

        const QString newest = row->log.copy().last();
        QVERIFY(!hidden_text.contains(newest));
        QElapsedTimer since_shown;
        since_shown.start();
        w.open_server(u"h1"_s);
        QVERIFY(test::wait_until(
            [&] { return test::child<ui::LogView>(page, "Console")->toPlainText().contains(newest); }, 1500));
        QVERIFY(since_shown.elapsed() < ServerDetail::POLL_INTERVAL_MS);
        QVERIFY(page->findChild<QTimer*>(u"PollTimer"_s)->isActive());
        // Appended, not rebuilt from a later window: the first lines shown are still there.
        QVERIFY(test::child<ui::LogView>(page, "Console")->toPlainText().startsWith(first_shown));
        QVERIFY(seam.shown().isEmpty());
    }

    // ---- Power control -------------------------------------------------------------

    void power_through_a_start_and_a_stop()
    {
        const auto srv = new_server(u"pw"_s);
        // A stop that saves for a while, so that updates arrive while it runs.
        test::ScopedEnv slow({u"HY_FAKE_SLOW_STOP=3"_s});
        message_box::Seam seam;
        MainWindow w;
        w.open_server(u"pw"_s);
        auto* page = w.page_of(u"pw"_s);
        QPushButton* top = test::child<QPushButton>(&w, "TopPower");
        QCOMPARE(state_of(top), kNew);
        QVERIFY(wait_for_state(top, kStopped));

        top->click();
        QCOMPARE(state_of(top), kStarting);
        QVERIFY(REGISTRY.get(u"pw"_s));
        // A click during the grace period does nothing.
        page->power_clicked();
        QCOMPARE(state_of(top), kStarting);
        QCOMPARE(REGISTRY.list_running_ids(), QStringList{u"pw"_s});
        // The first update that finds the server up and answering ends the grace period.
        QVERIFY(wait_for_state(top, kRunning, ServerDetail::START_GRACE_MS + 5000));
        QVERIFY(!page->power_control().starting);
        QVERIFY(test::port_answers(srv.game_port));

        QSignalSpy updates(page->findChild<ui::Poller*>(), &ui::Poller::updated);
        top->click();
        QCOMPARE(state_of(top), kStopping);
        // The window keeps running its event loop: updates are shown meanwhile and
        // leave the button as it is until the stop has ended.
        QVERIFY(test::wait_until([&] { return updates.count() >= 1; }, 5000));
        QVERIFY(page->power_control().stopping);
        QCOMPARE(state_of(top), kStopping);
        QVERIFY(wait_for_state(top, kStopped, 20000));
        QVERIFY(!page->power_control().stopping);
        QCOMPARE(test::child<QLabel>(page, "StateBadge")->text(), u"○  OFFLINE"_s);
        QVERIFY(!launch::find_server_proc(srv.dir));
        // Stopped without being forced; the console keeps the last lines, and the
        // registry still lists the server for the exit prompt.
        QVERIFY(test::child<ui::LogView>(page, "Console")->toPlainText().contains(u"All chunks are saved"_s));
        QVERIFY(!test::child<ui::LogView>(page, "Console")->toPlainText().contains(u"Received signal"_s));
        QCOMPARE(REGISTRY.list_running_ids(), QStringList{u"pw"_s});
        QVERIFY(seam.shown().isEmpty());
    }

    void port_in_use_starts_nothing()
    {
        const auto srv = new_server(u"busy"_s);
        QTcpServer holder;
        QVERIFY(holder.listen(QHostAddress::LocalHost, quint16(srv.game_port)));
        message_box::Seam seam;
        ServerDetail page(u"busy"_s);
        QVERIFY(wait_for_state(test::child<QPushButton>(&page, "PowerState"), kStopped));
        page.power_clicked();

        const auto me = platform::current_pid();
        const QString expected =
            u"I cannot start because port %1 is already in use.\n\nListening processes:\n"
            u"- PID %2 (%3)\n\nSolution: stop the other server or change the port."_s.arg(srv.game_port)
                .arg(me)
                .arg(QString::fromStdString(platform::process_name(me).value_or("")));
        QCOMPARE(seam.shown().size(), 1);
        QCOMPARE(seam.shown()[0].kind, u"warning"_s);
        QCOMPARE(seam.shown()[0].title, u"Port in use"_s);
        QCOMPARE(seam.shown()[0].text, expected);
        QCOMPARE(state_of(test::child<QPushButton>(&page, "PowerState")), kStopped);
        QVERIFY(!page.power_control().starting);
        QVERIFY(!REGISTRY.get(u"busy"_s));
    }

    // A listening socket no visible process holds (an owner of another user, say):
    // here one in flight over a local socket pair, which no descriptor table lists.
    void port_held_by_an_unseen_owner()
    {
        const auto srv = new_server(u"unseen"_s);
        const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(listener >= 0);
        const int one = 1;
        ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(srv.game_port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        QVERIFY(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0);
        QVERIFY(::listen(listener, 1) == 0);
        int pair[2];
        QVERIFY(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) == 0);
        const auto close_pair = qScopeGuard([&] {
            ::close(pair[0]);
            ::close(pair[1]);
        });
        char byte = 'x';
        iovec iov{&byte, 1};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        msghdr msg{};
        msg.msg_iov = &iov;
        msg.msg_iovlen = 1;
        msg.msg_control = control;
        msg.msg_controllen = sizeof control;
        cmsghdr* cmsg = CMSG_FIRSTHDR(&msg);
        cmsg->cmsg_level = SOL_SOCKET;
        cmsg->cmsg_type = SCM_RIGHTS;
        cmsg->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(cmsg), &listener, sizeof(int));
        QVERIFY(::sendmsg(pair[0], &msg, 0) == 1);
        ::close(listener); // only the message in flight holds the socket now

        message_box::Seam seam;
        ServerDetail page(u"unseen"_s);
        QVERIFY(wait_for_state(test::child<QPushButton>(&page, "PowerState"), kStopped));
        page.power_clicked();
        QCOMPARE(seam.shown().size(), 1);
        QCOMPARE(seam.shown()[0].title, u"Port in use"_s);
        QCOMPARE(seam.shown()[0].text,
                 u"I cannot start because port %1 is already in use.\n\nListening processes:\n"
                 u"- PID ?\n\nSolution: stop the other server or change the port."_s.arg(srv.game_port));
        QVERIFY(!REGISTRY.get(u"unseen"_s));
    }

    void start_kinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("remove_jar");
        QTest::addColumn<QString>("error"); // empty: it starts
        QTest::addColumn<QString>("row_kind");
        QTest::addRow("no server.jar") << u"vanilla"_s << true << u"server.jar not found. Is it installed?"_s
                                       << QString();
        QTest::addRow("unknown kind") << u"spigot"_s << false << u"Tipo no soportado"_s << QString();
        QTest::addRow("no kind") << QString() << false << u"Tipo no soportado"_s << QString();
        QTest::addRow("bmc5 starts as a pack") << u"bmc5"_s << false << QString() << u"modpack"_s;
        QTest::addRow("forge starts as a pack") << u"forge"_s << false << QString() << u"modpack"_s;
    }

    void start_kinds()
    {
        QFETCH(QString, kind);
        QFETCH(bool, remove_jar);
        QFETCH(QString, error);
        QFETCH(QString, row_kind);
        const auto srv = new_server(u"k"_s);
        set_member(u"k"_s, "kind", kind.isEmpty() ? Json() : Json(kind.toStdString()));
        test::write_pack_start_script(srv, false);
        if (remove_jar)
            QVERIFY(QFile::remove(QDir(srv.dir).filePath(u"server.jar"_s)));

        message_box::Seam seam;
        ServerDetail page(u"k"_s);
        QVERIFY(wait_for_state(test::child<QPushButton>(&page, "PowerState"), kStopped));
        page.power_clicked();
        if (error.isEmpty()) {
            QVERIFY(seam.shown().isEmpty());
            QCOMPARE(REGISTRY.get(u"k"_s)->kind, row_kind);
            QCOMPARE(state_of(test::child<QPushButton>(&page, "PowerState")), kStarting);
            return;
        }
        QCOMPARE(seam.shown().size(), 1);
        QCOMPARE(seam.shown()[0].kind, u"critical"_s);
        QCOMPARE(seam.shown()[0].title, u"Error"_s);
        QCOMPARE(seam.shown()[0].text, error);
        QCOMPARE(state_of(test::child<QPushButton>(&page, "PowerState")), kStartFailed);
        QVERIFY(!page.power_control().starting);
        // The next update recovers the button.
        QVERIFY(wait_for_state(test::child<QPushButton>(&page, "PowerState"), kStopped));
        QVERIFY(!REGISTRY.get(u"k"_s));
    }

    // Start scripts that run without their Java, or end before one ran: the page
    // must neither leave the user with a "Start" that does nothing nor stay silent.
    void pack_script_that_loops_without_java_can_be_stopped()
    {
        const auto srv = new_server(u"loop"_s);
        set_member(u"loop"_s, "kind", "modpack");
        test::write_file(QDir(srv.dir).filePath(u"start.sh"_s),
                         "for round in $(seq 600); do\n  echo \"Error: Unable to access jarfile server.jar\"\n"
                         "  echo \"restarting in 0.2 s\"\n  sleep 0.2\ndone\n");
        message_box::Seam seam;
        MainWindow w;
        w.open_server(u"loop"_s);
        auto* page = w.page_of(u"loop"_s);
        QPushButton* top = test::child<QPushButton>(&w, "TopPower");
        QVERIFY(wait_for_state(top, kStopped));

        top->click();
        const auto first = REGISTRY.get(u"loop"_s);
        QVERIFY(first);
        const qint64 launcher = first->popen->pid();
        // No Java ever runs, yet there is something to stop, and the console says why.
        QVERIFY(wait_for_state(top, kRunning, ServerDetail::START_GRACE_MS + 5000));
        QCOMPARE(test::child<QLabel>(page, "StateBadge")->text(), u"○  OFFLINE"_s);
        QVERIFY(test::wait_until(
            [&] { return test::child<ui::LogView>(page, "Console")->toPlainText().contains(u"restarting"_s); }));

        top->click();
        QCOMPARE(state_of(top), kStopping);
        QVERIFY(wait_for_state(top, kStopped, 20000));
        QCOMPARE(test::processes_in_group(launcher), QList<qint64>{});
        QVERIFY(!REGISTRY.is_running(u"loop"_s));
        QVERIFY(seam.shown().isEmpty()); // the user's own stop is no error

        top->click(); // a fresh start, not the old row
        QCOMPARE(state_of(top), kStarting);
        const auto second = REGISTRY.get(u"loop"_s);
        QVERIFY(second && second != first);
        QVERIFY(second->popen->pid() != launcher);
        QVERIFY(REGISTRY.is_running(u"loop"_s));
    }

    void pack_script_that_asks_a_question_ends_in_an_error()
    {
        const auto srv = new_server(u"ask"_s);
        set_member(u"ask"_s, "kind", "modpack");
        test::write_file(QDir(srv.dir).filePath(u"start.sh"_s),
                         "echo \"Warning! The path to your server contains a space.\"\n"
                         "printf 'Are you sure you want to continue? (Yes/No) '\n"
                         "read -r answer\n"
                         "[ \"$answer\" = Yes ] || exit 0\n"
                         "echo started anyway\n");
        message_box::Seam seam;
        ServerDetail page(u"ask"_s);
        QVERIFY(wait_for_state(test::child<QPushButton>(&page, "PowerState"), kStopped));
        page.power_clicked();
        QCOMPARE(state_of(test::child<QPushButton>(&page, "PowerState")), kStarting);

        // Told before the grace period is over.
        QVERIFY(test::wait_until([&] { return !seam.shown().isEmpty(); }, ServerDetail::START_GRACE_MS - 1000));
        QCOMPARE(seam.shown().size(), 1);
        QCOMPARE(seam.shown()[0].kind, u"critical"_s);
        QCOMPARE(seam.shown()[0].title, u"Error"_s);
        QCOMPARE(seam.shown()[0].text, u"The start script ended with exit code 0 before the server started.\n\n"
                                       u"Its last lines are in the console."_s);
        // The question is the script's last output, without a line break of its own.
        const QStringList shown =
            test::child<ui::LogView>(&page, "Console")->toPlainText().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(shown.value(shown.size() - 1), u"Are you sure you want to continue? (Yes/No) "_s);
        QVERIFY(!test::child<ui::LogView>(&page, "Console")->toPlainText().contains(u"started anyway"_s));
        QCOMPARE(state_of(test::child<QPushButton>(&page, "PowerState")), kStopped);
        QVERIFY(!page.power_control().starting);
        QCOMPARE(test::child<QLabel>(&page, "StateBadge")->text(), u"○  OFFLINE"_s);
        // Said once: later updates add nothing.
        QSignalSpy updates(page.findChild<ui::Poller*>(), &ui::Poller::updated);
        QVERIFY(updates.wait(5000));
        QCOMPARE(seam.shown().size(), 1);
        QCOMPARE(state_of(test::child<QPushButton>(&page, "PowerState")), kStopped);
    }

    // The top-bar button belongs to the page opened last.
    void two_pages_the_button_drives_the_second()
    {
        const auto a = new_server(u"A"_s);
        const auto b = new_server(u"B"_s);
        test::FakeServerProcess a_running(a);
        message_box::Seam seam;
        MainWindow w;
        w.open_server(u"A"_s);
        auto* page_a = w.page_of(u"A"_s);
        QVERIFY(wait_for_state(test::child<QPushButton>(&w, "TopPower"), kRunning));
        w.open_server(u"B"_s);
        auto* page_b = w.page_of(u"B"_s);
        QVERIFY(!page_a->external_power_button());
        QCOMPARE(page_b->external_power_button(), test::child<QPushButton>(&w, "TopPower"));
        QVERIFY(wait_for_state(test::child<QPushButton>(&w, "TopPower"), kStopped));
        // A's updates (a running server) no longer reach the button.
        QSignalSpy a_updates(page_a->findChild<ui::Poller*>(), &ui::Poller::updated);
        QVERIFY(a_updates.wait(5000));
        QCOMPARE(state_of(test::child<QPushButton>(page_a, "PowerState")), kRunning);
        QCOMPARE(state_of(test::child<QPushButton>(&w, "TopPower")), kStopped);

        test::child<QPushButton>(&w, "TopPower")->click();
        QCOMPARE(state_of(test::child<QPushButton>(&w, "TopPower")), kStarting);
        QCOMPARE(REGISTRY.list_running_ids(), QStringList{u"B"_s});
        QVERIFY(test::wait_until([&] { return launch::find_server_proc(b.dir).has_value(); }));
        QCOMPARE(launch::find_server_proc(a.dir)->pid(), a_running.pid()); // A untouched
        QCOMPARE(state_of(test::child<QPushButton>(page_a, "PowerState")), kRunning);

        // Opening A again hands the button back.
        w.open_server(u"A"_s);
        QVERIFY(!page_b->external_power_button());
        QCOMPARE(state_of(test::child<QPushButton>(&w, "TopPower")), kRunning);
        QVERIFY(seam.shown().isEmpty());
    }

    // ---- The public address --------------------------------------------------------

    void public_address_data()
    {
        QTest::addColumn<QByteArrayList>("answers");
        QTest::addColumn<QString>("shown"); // {port} stands for the game port
        QTest::addRow("first answers") << QByteArrayList{" 203.0.113.7\r\n", "", ""} << u"203.0.113.7:{port}"_s;
        QTest::addRow("third answers") << QByteArrayList{"", QByteArray(60, '9'), "198.51.100.4"}
                                       << u"198.51.100.4:{port}"_s;
        QTest::addRow("none answers") << QByteArrayList{"", "  ", QByteArray(61, '1')} << u"No disponible"_s;
    }

    void public_address()
    {
        QFETCH(QByteArrayList, answers);
        QFETCH(QString, shown);
        serve_addresses(answers[0], answers[1], answers[2]);
        const auto srv = new_server(u"pf"_s, u"portforward"_s);
        ServerDetail page(u"pf"_s);
        QCOMPARE(test::child<QLabel>(&page, "AddressValue")->text(), u"Detecting..."_s);
        QVERIFY(
            test::wait_until([&] { return test::child<QLabel>(&page, "AddressValue")->text() != u"Detecting..."_s; }));
        const QString expected = QString(shown).replace(u"{port}"_s, QString::number(srv.game_port));
        QCOMPARE(test::child<QLabel>(&page, "AddressValue")->text(), expected);
        const bool found = shown != u"No disponible"_s;
        QCOMPARE(test::child<QPushButton>(&page, "CopyAddress")->isEnabled(), found);
        if (found) {
            test::child<QPushButton>(&page, "CopyAddress")->click();
            QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        }
    }

    void no_lookup_unless_port_forwarded()
    {
        m_echo.body(u"/a"_s, "203.0.113.7"); // re-registering resets the count
        new_server(u"pl"_s, u"playit"_s);
        ServerDetail page(u"pl"_s);
        QTest::qWait(300);
        QCOMPARE(m_echo.hits(u"/a"_s), 0);
        QCOMPARE(test::child<QLabel>(&page, "AddressValue")->text(), u"Detecting..."_s);
    }

    // A page destroyed while its poll, its stop and its lookup run: their results
    // are dropped (the sanitizer build fails on any touch of the page).
    void a_page_destroyed_while_its_workers_run()
    {
        test::HttpFake::Body slow{QByteArray("203.0.113.7")};
        slow.pause = std::chrono::milliseconds(200);
        slow.piece = 2;
        m_echo.body(u"/a"_s, slow);
        const auto srv = new_server(u"gone"_s, u"portforward"_s);
        test::FakeServerProcess server(srv);
        {
            ServerDetail page(u"gone"_s);
            QVERIFY(wait_for_state(test::child<QPushButton>(&page, "PowerState"), kRunning));
            page.power_clicked(); // the stop starts
            QVERIFY(page.power_control().stopping);
            page.refresh();
            QVERIFY(page.poll_in_flight());
        }
        QCOMPARE(server.wait_for_exit(15000), 0); // the stop went on without its page
        QVERIFY(test::wait_until([&] { return m_echo.hits(u"/a"_s) == 1; }));
        QTest::qWait(3000); // the lookup's and the stop's ends arrive for nobody
        serve_addresses("", "", "");
    }

    // ---- Quitting while workers run ----------------------------------------------

    void quitting_while_poll_stop_and_lookup_run_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addRow("quit") << u"quick"_s;
        QTest::addRow("close, servers left running") << u"close-no"_s;
        QTest::addRow("close, servers stopped") << u"close-yes"_s;
    }

    // Repeated, since a fault here shows only now and then; under the sanitizer build
    // a touch of freed memory makes the exit fail.
    void quitting_while_poll_stop_and_lookup_run()
    {
        QFETCH(QString, mode);
        test::HttpFake::Body slow{QByteArray("203.0.113.7")};
        slow.pause = std::chrono::milliseconds(1000); // cut off by the 8 s time-out
        slow.piece = 1;
        m_echo.body(u"/slow"_s, slow);
        const auto srv = new_server(u"race"_s, u"portforward"_s);
        for (int round = 0; round < 8; ++round) {
            QProcess app;
            auto env = QProcessEnvironment::systemEnvironment(); // HOME is the test's
            env.insert(u"HEARTHYARD_PUBLIC_IP_SERVICES"_s, m_echo.url(u"/slow"_s));
            app.setProcessEnvironment(env);
            QElapsedTimer took;
            took.start();
            app.start(QStringLiteral(HY_PAGE_EXIT_RACE_PATH), {mode, srv.dir});
            QVERIFY(app.waitForFinished(30000));
            const QByteArray err = app.readAllStandardError();
            const auto server = platform::Process::open(app.readAllStandardOutput().trimmed().toUInt());
            if (server)
                server->kill(); // outlives the app unless it was stopped
            QVERIFY2(app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0, err.constData());
            QVERIFY2(!err.contains("Sanitizer") && !err.contains("runtime error"), err.constData());
            if (server)
                QVERIFY(server->wait(std::chrono::seconds(5)));
            if (mode != u"close-yes"_s)
                QVERIFY2(took.elapsed() < 6000, "the exit waited for a worker"); // the lookup alone takes 8 s
        }
    }

    // ---- Health ---------------------------------------------------------------------

    // A server that crashes after it came up: "Crashed" with the time and the
    // explanation on the page and its card, and the restart that waits; back, it says so.
    void a_crash_shown_and_restarted()
    {
        const auto srv = new_server(u"crash"_s);
        set_member(u"crash"_s, "restart_on_crash", true);
        test::ScopedEnv env({u"HY_FAKE_EXIT_AFTER=1"_s, u"HY_FAKE_CRASH_TIMES=1"_s});
        ServerDetail page(u"crash"_s);
        QVERIFY(wait_for_state(test::child<QPushButton>(&page, "PowerState"), kStopped));
        page.power_clicked();

        QVERIFY(test::wait_until([&] { return test::child<QLabel>(&page, "StateBadge")->text() == u"✖  Crashed"_s; },
                                 15000));
        QVERIFY(test::wait_until(
            [&] { return test::child<QLabel>(&page, "HealthSentence")->text().contains(u"without being asked"_s); }));
        QVERIFY(test::child<QFrame>(&page, "HealthPanel")->isVisibleTo(&page));
        QVERIFY2(test::child<QLabel>(&page, "HealthTitle")->text().startsWith(u"Crashed at "_s),
                 qPrintable(test::child<QLabel>(&page, "HealthTitle")->text()));
        QVERIFY(test::child<QLabel>(&page, "HealthDetails")->text().contains(u"Ticking entity"_s));
        QVERIFY2(test::child<QLabel>(&page, "HealthRestart")->text().startsWith(u"Restarting in "_s),
                 qPrintable(test::child<QLabel>(&page, "HealthRestart")->text()));

        const ui::ServerCard card(*server_manager::get_server(u"crash"_s));
        const auto* status = card.findChild<QLabel*>(u"CardStatus"_s);
        QCOMPARE(status->text(), u"✖ Crashed"_s);
        QVERIFY(card.findChild<QLabel*>(u"CardHealth"_s)->text().contains(u"Restarting in"_s));

        // Back after the first restart (5 s), the panel says what happened.
        QVERIFY(wait_for_state(test::child<QPushButton>(&page, "PowerState"), kRunning, 20000));
        QVERIFY(test::wait_until([&] {
            return test::child<QLabel>(&page, "HealthTitle")->text().startsWith(u"Restarted after a crash"_s);
        }));
        QVERIFY(test::child<QLabel>(&page, "StateBadge")->text().contains(u"ONLINE"_s));
    }

    // A pack for a game that needs a newer Java than its folder holds is not started on
    // it: the page offers the right one first; declined, nothing starts.
    void a_pack_on_too_old_a_java_is_offered_the_right_one()
    {
        const auto srv = new_server(u"old"_s);
        set_member(u"old"_s, "kind", "modpack");
        test::write_file(srv.dir + u"/libraries/net/neoforged/neoforge/21.1.77/unix_args.txt"_s, "x");
        test::write_file(srv.dir + u"/run.sh"_s, "#!/bin/sh\necho started > started.txt\n");
        const QString release = QFileInfo(QFileInfo(srv.java).absolutePath()).absolutePath() + u"/release"_s;
        test::write_file(release, "JAVA_VERSION=\"17.0.9\"\n");
        message_box::Seam seam;
        seam.answer_next(QMessageBox::No);
        ServerDetail page(u"old"_s);
        QVERIFY(wait_for_state(test::child<QPushButton>(&page, "PowerState"), kStopped));
        page.power_clicked();
        const auto asked = seam.shown_of(u"question"_s);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].title, u"Java for this pack"_s);
        QVERIFY2(asked[0].text.startsWith(u"This pack is for Minecraft 1.21.1, which needs Java 21, and its folder "
                                          "holds Java 17"_s),
                 qPrintable(asked[0].text));
        QTest::qWait(300);
        QVERIFY(!QFileInfo::exists(srv.dir + u"/started.txt"_s));
        QVERIFY(runtime::REGISTRY.get(u"old"_s) == nullptr);
    }

    // The two switches of the configuration tab write the entry and nothing else.
    void health_switches_are_stored()
    {
        new_server(u"sw"_s);
        set_member(u"sw"_s, "future", "kept");
        ServerDetail page(u"sw"_s);
        QVERIFY(!test::child<QCheckBox>(&page, "RestartOnCrash")->isChecked()); // an entry from before the switch
        QVERIFY(!test::child<QCheckBox>(&page, "StartWithApp")->isChecked());
        test::child<QCheckBox>(&page, "RestartOnCrash")->setChecked(true);
        test::child<QCheckBox>(&page, "StartWithApp")->setChecked(true);
        const auto stored = *server_manager::get_server(u"sw"_s);
        QCOMPARE(stored["restart_on_crash"], Json(true));
        QCOMPARE(stored["start_with_app"], Json(true));
        QCOMPARE(stored["future"], Json("kept"));
    }
};

QTEST_MAIN(TestServerDetail)
#include "test_server_detail.moc"
