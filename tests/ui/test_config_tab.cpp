// The configuration tab of the server page: initial states that write nothing, the two
// check boxes, the memory field, whitelist entries over RCON and in whitelist.json,
// and operator rights. Message boxes are answered by the seam.

#include "core/base/error.h"
#include "core/base/text_io.h"
#include "core/rcon/mc_control.h"
#include "core/server/config.h"
#include "core/server/server_properties.h"
#include "server_page_fixture.h"
#include "support/seam_boxes.h"
#include "support/widgets.h"
#include "ui/message_box.h"
#include "ui/server_detail.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace hy;
using namespace Qt::Literals::StringLiterals;
using json_io::Json;
using message_box::Seam;
using message_box::Shown;
using ui::ServerDetail;

using test::boxes;

namespace {

QString props_of(const test::FakeServerFolder& srv) { return QDir(srv.dir).filePath(u"server.properties"_s); }
QString whitelist_of(const test::FakeServerFolder& srv) { return QDir(srv.dir).filePath(u"whitelist.json"_s); }

bool prop(const test::FakeServerFolder& srv, const QString& key)
{
    return server_properties::read_prop_bool(props_of(srv), key, false);
}

const QString kFileUpdated =
    u"information | Whitelist | ✅ whitelist.json updated\nRestart the server if it was running."_s;

} // namespace

class TestConfigTab : public QObject {
    Q_OBJECT

    std::optional<test::PageHome> m_home;

private Q_SLOTS:
    void init() { m_home.emplace(); }
    void cleanup() { m_home.reset(); }

    // ---- Building ------------------------------------------------------------------

    void building_writes_nothing_data()
    {
        QTest::addColumn<Json>("changes");
        QTest::addColumn<QString>("white_list"); // the line in server.properties; "<no file>"
        QTest::addColumn<bool>("cracked");
        QTest::addColumn<QString>("ram");
        QTest::addColumn<bool>("whitelisted");
        QTest::addRow("defaults of a bare entry") << Json{{"allow_non_premium", nullptr}, {"ram_gb", nullptr}}
                                                  << u"white-list=TRUE"_s << true << u"8"_s << true;
        QTest::addRow("stored settings") << Json{{"allow_non_premium", false}, {"ram_gb", 6}} << u"white-list=yes"_s
                                         << false << u"6"_s << false;
        QTest::addRow("no server.properties") << Json::object() << u"<no file>"_s << true << u"2"_s << false;
    }

    // Setting the initial states fires no slot, and Enter in a text field does nothing.
    void building_writes_nothing()
    {
        QFETCH(Json, changes);
        QFETCH(QString, white_list);
        QFETCH(bool, cracked);
        QFETCH(QString, ram);
        QFETCH(bool, whitelisted);
        const auto srv = m_home->add_server(u"b"_s, changes);
        if (white_list == u"<no file>"_s) {
            QVERIFY(QFile::remove(props_of(srv)));
        } else {
            QByteArray bytes = test::read_file(props_of(srv));
            QVERIFY(bytes.contains("white-list=false"));
            test::write_file(props_of(srv), bytes.replace("white-list=false", white_list.toUtf8()));
        }
        const QByteArray props = QFile::exists(props_of(srv)) ? test::read_file(props_of(srv)) : QByteArray();
        const QByteArray catalogue = test::read_file(config::DB_PATH());

        Seam seam;
        ServerDetail page(u"b"_s);
        QCOMPARE(test::child<QCheckBox>(&page, "CrackedMode")->isChecked(), cracked);
        QCOMPARE(test::child<QLineEdit>(&page, "RamField")->text(), ram);
        QCOMPARE(test::child<QCheckBox>(&page, "WhitelistSwitch")->isChecked(), whitelisted);
        test::child<QLineEdit>(&page, "WhitelistName")->setText(u"Alex"_s);
        test::child<QLineEdit>(&page, "OpName")->setText(u"Alex"_s);
        test::child<QLineEdit>(&page, "RamField")->setText(u"4"_s);
        for (QLineEdit* field :
             {test::child<QLineEdit>(&page, "RamField"), test::child<QLineEdit>(&page, "WhitelistName"),
              test::child<QLineEdit>(&page, "OpName")})
            QTest::keyClick(field, Qt::Key_Return);

        QVERIFY(seam.shown().isEmpty());
        QCOMPARE(test::read_file(config::DB_PATH()), catalogue);
        QCOMPARE(QFile::exists(props_of(srv)) ? test::read_file(props_of(srv)) : QByteArray(), props);
        QVERIFY(!QFile::exists(whitelist_of(srv)));
    }

    // ---- The check boxes -----------------------------------------------------------

    void check_boxes_data()
    {
        QTest::addColumn<bool>("with_properties");
        QTest::addRow("server.properties present") << true;
        QTest::addRow("no server.properties") << false;
    }

    void check_boxes()
    {
        QFETCH(bool, with_properties);
        const auto srv = m_home->add_server(u"c"_s);
        if (!with_properties)
            QVERIFY(QFile::remove(props_of(srv)));
        Seam seam;
        ServerDetail page(u"c"_s);

        test::child<QCheckBox>(&page, "CrackedMode")->click(); // off: premium accounts only
        QCOMPARE(m_home->stored(u"c"_s)["allow_non_premium"], Json(false));
        QCOMPARE(page.entry()["allow_non_premium"], Json(false));
        if (with_properties)
            QVERIFY(prop(srv, u"online-mode"_s));
        test::child<QCheckBox>(&page, "CrackedMode")->click();
        QCOMPARE(m_home->stored(u"c"_s)["allow_non_premium"], Json(true));
        if (with_properties)
            QVERIFY(!prop(srv, u"online-mode"_s));

        const QByteArray catalogue = test::read_file(config::DB_PATH());
        test::child<QCheckBox>(&page, "WhitelistSwitch")->click();
        if (with_properties)
            QVERIFY(prop(srv, u"white-list"_s));
        test::child<QCheckBox>(&page, "WhitelistSwitch")->click();
        if (with_properties)
            QVERIFY(!prop(srv, u"white-list"_s));
        QCOMPARE(test::read_file(config::DB_PATH()), catalogue);

        QCOMPARE(QFile::exists(props_of(srv)), with_properties);
        QVERIFY(seam.shown().isEmpty());
    }

    // ---- Memory --------------------------------------------------------------------

    void memory_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("saved"); // 0: refused
        // The rule's rows are core's (test_server_config); these show the wiring.
        QTest::addRow("highest, blanks around") << u" 24 "_s << 24;
        QTest::addRow("above") << u"25"_s << 0;
    }

    void memory()
    {
        QFETCH(QString, typed);
        QFETCH(int, saved);
        m_home->add_server(u"m"_s, {{"ram_gb", 6}});
        const QByteArray catalogue = test::read_file(config::DB_PATH());
        Seam seam;
        ServerDetail page(u"m"_s);
        test::child<QLineEdit>(&page, "RamField")->setText(typed);
        test::child<QPushButton>(&page, "SaveRam")->click();

        QCOMPARE(test::child<QLineEdit>(&page, "RamField")->text(), typed);
        if (saved == 0) {
            QCOMPARE(boxes(seam), QStringList{u"warning | RAM | Enter a number between 2 and 24"_s});
            QCOMPARE(test::read_file(config::DB_PATH()), catalogue);
            QCOMPARE(page.entry()["ram_gb"], Json(6));
            return;
        }
        QCOMPARE(boxes(seam),
                 QStringList{u"information | RAM | ✅ RAM saved: %1 GB\nApplies on next start."_s.arg(saved)});
        QCOMPARE(m_home->stored(u"m"_s)["ram_gb"], Json(saved));
        QCOMPARE(page.entry()["ram_gb"], Json(saved));
    }

    // A catalogue that cannot be rewritten: nothing is reported as saved, and the page
    // keeps what is stored.
    void catalogue_cannot_be_written()
    {
        const auto srv = m_home->add_server(u"w"_s);
        Seam seam;
        ServerDetail page(u"w"_s);
        const QByteArray props = test::read_file(props_of(srv));
        QVERIFY(QFile::remove(config::DB_PATH()));
        QVERIFY(QDir().mkpath(config::DB_PATH())); // a folder where the file was

        test::child<QLineEdit>(&page, "RamField")->setText(u"10"_s);
        test::child<QPushButton>(&page, "SaveRam")->click();
        test::child<QCheckBox>(&page, "CrackedMode")->click();

        QCOMPARE(seam.shown().size(), 2);
        for (const Shown& s : seam.shown()) {
            QCOMPARE(s.kind, u"critical"_s);
            QCOMPARE(s.title, u"Error"_s);
            QVERIFY2(s.text.contains(u"servers.json"_s), qPrintable(s.text));
        }
        QCOMPARE(page.entry()["ram_gb"], Json(2));
        QCOMPARE(page.entry()["allow_non_premium"], Json(true));
        QVERIFY(test::child<QCheckBox>(&page, "CrackedMode")->isChecked());
        QCOMPARE(test::read_file(props_of(srv)), props);
    }

    // ---- Whitelist -----------------------------------------------------------------

    // With the server up, the names go over RCON and the page leaves whitelist.json to
    // the server (which writes its own form, with real ids where the page writes none).
    void whitelist_over_rcon()
    {
        const auto srv = m_home->add_server(u"r"_s);
        test::FakeServerProcess server(srv);
        Seam seam;
        ServerDetail page(u"r"_s);
        test::child<QLineEdit>(&page, "WhitelistName")->setText(u"  Alex  "_s);
        test::child<QPushButton>(&page, "WhitelistAdd")->click();
        QVERIFY(test::settled(page));
        QCOMPARE(boxes(seam), QStringList{u"information | Whitelist | ✅ Added: Alex\nAdded Alex to the whitelist"_s});
        const QByteArray written = test::read_file(whitelist_of(srv));
        QVERIFY2(written.contains("\"Alex\"") && !written.contains("\"uuid\": \"\""), written.constData());

        seam.clear();
        test::child<QPushButton>(&page, "WhitelistRemove")->click();
        QVERIFY(test::settled(page));
        QCOMPARE(boxes(seam),
                 QStringList{u"information | Whitelist | ✅ Removed: Alex\nRemoved Alex from the whitelist"_s});
        QVERIFY(!test::read_file(whitelist_of(srv)).contains("Alex"));
        QCOMPARE(test::child<QLineEdit>(&page, "WhitelistName")->text(), u"  Alex  "_s);
    }

    // A server that takes the connection and never answers holds the change for the
    // exchange's time-out, never the window: the click returns at once, the buttons
    // wait with a progress line while the event loop goes on, and the change then
    // goes into whitelist.json.
    void a_silent_server_leaves_the_window_free()
    {
        const auto srv = m_home->add_server(u"q"_s);
        test::FakeServerProcess server(srv, {u"HY_FAKE_SILENT_RCON=1"_s});
        Seam seam;
        ServerDetail page(u"q"_s);
        auto* progress = page.findChild<QLabel*>(u"ConfigProgress"_s);
        QVERIFY(progress && progress->isHidden());
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
        ticker.start(20);

        test::child<QLineEdit>(&page, "WhitelistName")->setText(u"Alex"_s);
        QElapsedTimer click;
        click.start();
        test::child<QPushButton>(&page, "WhitelistAdd")->click();
        QVERIFY2(click.elapsed() < 1000, "the click waited for the server");
        QVERIFY(!progress->isHidden());
        QVERIFY(!test::child<QPushButton>(&page, "WhitelistAdd")->isEnabled() &&
                !test::child<QPushButton>(&page, "WhitelistRemove")->isEnabled() &&
                !test::child<QPushButton>(&page, "GrantOp")->isEnabled());
        QVERIFY(seam.shown().isEmpty());

        QVERIFY(test::settled(page));
        QVERIFY2(ticks > 50, qPrintable(u"the event loop ran %1 times"_s.arg(ticks))); // seconds of waiting
        QCOMPARE(boxes(seam), QStringList{kFileUpdated});
        QVERIFY(test::child<QPushButton>(&page, "WhitelistAdd")->isEnabled() &&
                test::child<QPushButton>(&page, "WhitelistRemove")->isEnabled() &&
                test::child<QPushButton>(&page, "GrantOp")->isEnabled());
        QVERIFY(test::read_file(whitelist_of(srv)).contains("\"Alex\""));
    }

    // The server answers a refused change too: its words are shown, not a success.
    void refused_changes_show_the_servers_words_data()
    {
        QTest::addColumn<QStringList>("steps"); // "add NAME", "remove NAME", "op NAME"
        QTest::addColumn<QStringList>("shown");
        QTest::addRow("added twice")
            << QStringList{u"add Alex"_s, u"add Alex"_s}
            << QStringList{u"information | Whitelist | ✅ Added: Alex\nAdded Alex to the whitelist"_s,
                           u"warning | Whitelist | ⚠️ Server says: Player is already whitelisted"_s};
        QTest::addRow("removing a name not listed")
            << QStringList{u"remove Zed"_s}
            << QStringList{u"warning | Whitelist | ⚠️ Server says: Player is not whitelisted"_s};
        QTest::addRow("operator twice")
            << QStringList{u"op Alex"_s, u"op Alex"_s}
            << QStringList{u"information | OP | ✅ OP granted to Alex\nMade Alex a server operator"_s,
                           u"warning | OP | ⚠️ Server says: Nothing changed. The player already is an operator"_s};
        QTest::addRow("a name the server's parser rejects")
            << QStringList{u"add two words"_s}
            << QStringList{
                   u"warning | Whitelist | ⚠️ Server says: Unknown or incomplete command, see below for error"_s};
    }

    void refused_changes_show_the_servers_words()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);
        const auto srv = m_home->add_server(u"v"_s);
        test::FakeServerProcess server(srv);
        Seam seam;
        ServerDetail page(u"v"_s);
        for (const auto& step : steps) {
            const QString verb = step.section(QLatin1Char(' '), 0, 0);
            const QString name = step.section(QLatin1Char(' '), 1);
            (verb == u"op"_s ? test::child<QLineEdit>(&page, "OpName") : test::child<QLineEdit>(&page, "WhitelistName"))
                ->setText(name);
            (verb == u"op"_s    ? test::child<QPushButton>(&page, "GrantOp")
             : verb == u"add"_s ? test::child<QPushButton>(&page, "WhitelistAdd")
                                : test::child<QPushButton>(&page, "WhitelistRemove"))
                ->click();
            QVERIFY(test::settled(page));
        }
        QCOMPARE(boxes(seam), shown);
        QVERIFY(!QFile::exists(whitelist_of(srv)) || !test::read_file(whitelist_of(srv)).contains("\"uuid\": \"\""));
    }

    void whitelist_in_the_file_data()
    {
        QTest::addColumn<bool>("password");
        QTest::addRow("server stopped, RCON fails") << true;
        QTest::addRow("no password file") << false;
    }

    void whitelist_in_the_file()
    {
        QFETCH(bool, password);
        const auto srv = m_home->add_server(u"f"_s);
        if (!password)
            QVERIFY(QFile::remove(QDir(srv.dir).filePath(u"rcon_password.txt"_s)));
        Seam seam;
        ServerDetail page(u"f"_s);
        const auto edit = [&](const QString& name, bool add) {
            seam.clear();
            test::child<QLineEdit>(&page, "WhitelistName")->setText(name);
            (add ? test::child<QPushButton>(&page, "WhitelistAdd") : test::child<QPushButton>(&page, "WhitelistRemove"))
                ->click();
            return test::settled(page) ? boxes(seam) : QStringList{u"(the change did not end)"_s};
        };

        QCOMPARE(edit(u"   "_s, true), QStringList());
        QVERIFY(!QFile::exists(whitelist_of(srv)));

        // The file in the application's JSON layout, with the platform's line breaks.
        const auto layout = [](const char* lf_text) {
            return QByteArray(lf_text).replace("\n", text_io::native_eol().toUtf8());
        };
        const QByteArray alex = layout("[\n  {\n    \"uuid\": \"\",\n    \"name\": \"Alex\"\n  }\n]");
        QCOMPARE(edit(u"Alex"_s, true), QStringList{kFileUpdated});
        QCOMPARE(test::read_file(whitelist_of(srv)), alex);
        QCOMPARE(edit(u"Alex"_s, true), QStringList{kFileUpdated});
        QCOMPARE(test::read_file(whitelist_of(srv)), alex);
        QCOMPARE(edit(u"Zed"_s, false), QStringList{kFileUpdated});
        QCOMPARE(test::read_file(whitelist_of(srv)), alex);

        QCOMPARE(edit(u"alex"_s, true), QStringList{kFileUpdated});
        QCOMPARE(test::read_file(whitelist_of(srv)),
                 layout("[\n  {\n    \"uuid\": \"\",\n    \"name\": \"Alex\"\n  },\n"
                        "  {\n    \"uuid\": \"\",\n    \"name\": \"alex\"\n  }\n]"));
        QCOMPARE(edit(u"Alex"_s, false), QStringList{kFileUpdated});
        QCOMPARE(test::read_file(whitelist_of(srv)),
                 layout("[\n  {\n    \"uuid\": \"\",\n    \"name\": \"alex\"\n  }\n]"));
    }

    // Rewriting a file that is not a readable list would lose its entries.
    void unreadable_whitelist_is_left_alone()
    {
        const auto srv = m_home->add_server(u"u"_s);
        const QByteArray broken = "[{\"uuid\": \"1\", \"name\": \"Alex\"},";
        test::write_file(whitelist_of(srv), broken);
        Seam seam;
        ServerDetail page(u"u"_s);
        test::child<QLineEdit>(&page, "WhitelistName")->setText(u"Steve"_s);
        test::child<QPushButton>(&page, "WhitelistAdd")->click();
        QVERIFY(test::settled(page));

        QCOMPARE(seam.shown().size(), 1);
        QCOMPARE(seam.shown()[0].kind, u"critical"_s);
        QCOMPARE(seam.shown()[0].title, u"Whitelist"_s);
        QVERIFY2(seam.shown()[0].text.contains(QDir::toNativeSeparators(whitelist_of(srv))),
                 qPrintable(seam.shown()[0].text));
        QCOMPARE(test::read_file(whitelist_of(srv)), broken);
    }

    // ---- Operators -----------------------------------------------------------------

    void op_user_data()
    {
        QTest::addColumn<QString>("state"); // running, stopped, no password
        QTest::addRow("running") << u"running"_s;
        QTest::addRow("stopped") << u"stopped"_s;
        QTest::addRow("no password file") << u"no password"_s;
    }

    void op_user()
    {
        QFETCH(QString, state);
        const auto srv = m_home->add_server(u"o"_s);
        if (state == u"no password"_s)
            QVERIFY(QFile::remove(QDir(srv.dir).filePath(u"rcon_password.txt"_s)));
        std::optional<test::FakeServerProcess> server;
        if (state != u"stopped"_s)
            server.emplace(srv);
        Seam seam;
        ServerDetail page(u"o"_s);

        test::child<QLineEdit>(&page, "OpName")->setText(u" "_s);
        test::child<QPushButton>(&page, "GrantOp")->click();
        QVERIFY(test::settled(page));
        QVERIFY(seam.shown().isEmpty());

        test::child<QLineEdit>(&page, "OpName")->setText(u" Alex "_s);
        test::child<QPushButton>(&page, "GrantOp")->click();
        QVERIFY(test::settled(page));
        QString expected;
        if (state == u"running"_s) {
            expected = u"information | OP | ✅ OP granted to Alex\nMade Alex a server operator"_s;
            QVERIFY(test::read_file(QDir(srv.dir).filePath(u"ops.json"_s)).contains("\"Alex\""));
        } else if (state == u"stopped"_s) {
            const QString failure = test::failure_of(
                [&] { mc_control::rcon_command(u"127.0.0.1"_s, srv.rcon_port, srv.password, u"op Alex"_s); });
            QVERIFY(!failure.isEmpty());
            expected = u"critical | Error | "_s + failure;
        } else {
            expected = u"warning | RCON | Could not find rcon_password.txt (install the server first)"_s;
        }
        QCOMPARE(boxes(seam), QStringList{expected});
    }
};

QTEST_MAIN(TestConfigTab)
#include "test_config_tab.moc"
