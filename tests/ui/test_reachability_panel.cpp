// The reachability panel on the server page and the port-forwarding guide, with no
// router to be found (discovery is off in the tests' environment; the real gateway is
// tests/gateway): when it checks, what it shows, what "Open the port on my router"
// says without a router, what finishing the guide records, and the firewall help
// chosen by platform.
#include "core/net/mapping_record.h"
#include "core/server/server_manager.h"
#include "fakes/http_fake.h"
#include "support/test_support.h"
#include "support/widgets.h"
#include "ui/exposure_wizard.h"
#include "ui/reachability_panel.h"
#include "ui/server_detail.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace hy;
using namespace Qt::StringLiterals;

namespace {

QString make_server(const QString& exposure)
{
    auto e = server_manager::create_server_entry(u"Friends"_s, u"vanilla"_s);
    e["exposure"] = exposure.toStdString();
    server_manager::update_server(e);
    return json_io::text(e, "id");
}

// Every label text of a widget tree, joined.
QString all_text(const QWidget* root)
{
    QString out;
    for (const auto* l : root->findChildren<QLabel*>())
        out += l->text() + u'\n';
    return out;
}

} // namespace

class TestReachabilityPanel : public QObject {
    Q_OBJECT

    test::HttpFake m_echo;

private Q_SLOTS:
    void initTestCase()
    {
        m_echo.body(u"/ip"_s, "203.0.113.7\n");
        qputenv("HEARTHYARD_PUBLIC_IP_SERVICES", m_echo.url(u"/ip"_s).toUtf8());
        qputenv("HEARTHYARD_LOCAL_IP_PROBE_ADDR", "127.0.0.1");
    }

    void only_port_forwarded_pages_have_it_data()
    {
        QTest::addColumn<QString>("exposure");
        QTest::addColumn<bool>("panel");
        QTest::addRow("portforward") << u"portforward"_s << true;
        QTest::addRow("playit") << u"playit"_s << false;
    }
    void only_port_forwarded_pages_have_it()
    {
        QFETCH(QString, exposure);
        QFETCH(bool, panel);
        test::TempHome home;
        ui::ServerDetail page(make_server(exposure));
        QCOMPARE(test::find<ui::ReachabilityPanel>(&page, "ReachabilityPanel") != nullptr, panel);
    }

    // The first check waits for the page's public address and asks no echo service
    // itself; its summary names the first thing in the way.
    void the_page_checks_once_the_address_is_known()
    {
        test::TempHome home;
        m_echo.body(u"/ip"_s, "203.0.113.7\n"); // resets the count
        ui::ServerDetail page(make_server(u"portforward"_s));
        auto* panel = test::child<ui::ReachabilityPanel>(&page, "ReachabilityPanel");
        QSignalSpy checked(panel, &ui::ReachabilityPanel::checked);
        QVERIFY(checked.wait(20000));
        QCOMPARE(m_echo.hits(u"/ip"_s), 1);
        QCOMPARE(test::child<QLabel>(panel, "ReachSummary")->text(),
                 u"Friends cannot join yet: The server is not running."_s);
        QCOMPARE(test::child<QLabel>(panel, "ReachSummary")->property("result").toString(), u"failed"_s);
        QCOMPARE(panel->checks().size(), size_t(6));

        QDialog* details = panel->open_details();
        const auto lines = details->findChildren<QLabel*>(u"ReachCheck"_s);
        QCOMPARE(lines.size(), 6);
        QVERIFY(lines[0]->text().contains(u"The server is not running."_s));
        QCOMPARE(lines[0]->property("result").toString(), u"failed"_s);
        delete details;

        // Checking again asks for the address no more.
        test::child<QPushButton>(panel, "ReachCheckAgain")->click();
        QVERIFY(checked.wait(20000));
        QCOMPARE(m_echo.hits(u"/ip"_s), 1);
    }

    void no_router_means_no_mapping()
    {
        test::TempHome home;
        const QString id = make_server(u"portforward"_s);
        ui::ServerDetail page(id);
        auto* panel = test::child<ui::ReachabilityPanel>(&page, "ReachabilityPanel");
        QCOMPARE(test::child<QPushButton>(panel, "ReachMapButton")->text(), u"Open the port on my router"_s);
        QSignalSpy done(panel, &ui::ReachabilityPanel::mapping_changed);
        test::child<QPushButton>(panel, "ReachMapButton")->click();
        QVERIFY(!test::child<QPushButton>(panel, "ReachMapButton")->isEnabled()); // one request at a time
        QVERIFY(done.wait(20000));
        QCOMPARE(test::child<QLabel>(panel, "ReachMapping")->text(),
                 u"No router answered by UPnP or NAT-PMP: forward port 25565 by hand in your router's settings."_s);
        QCOMPARE(test::child<QPushButton>(panel, "ReachMapButton")->text(), u"Open the port on my router"_s);
        QVERIFY(test::child<QPushButton>(panel, "ReachMapButton")->isEnabled());
        QVERIFY(!mapping_record::read(*server_manager::get_server(id)).enabled);
    }

    // Finishing the port-forwarding pages records where the user's forward points,
    // in the catalogue, without touching the entry's other fields.
    void finishing_the_guide_records_the_forward()
    {
        test::TempHome home;
        const QString id = make_server(u"portforward"_s);
        const auto entry = *server_manager::get_server(id);
        ui::ExposureWizard guide(ui::exposure_params_for(entry));
        QVERIFY(test::find<ui::ReachabilityPanel>(&guide, "ReachabilityPanel"));
        guide.next();
        guide.next();
        const auto stored = *server_manager::get_server(id);
        QCOMPARE(mapping_record::read(stored).forward_lan_addr, u"127.0.0.1"_s);
        QCOMPARE(json_io::text(stored, "name"), u"Friends"_s);
    }

    void firewall_help_follows_the_platform_data()
    {
        QTest::addColumn<bool>("windows");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::addRow("linux") << false
                               << QStringList{u"4. Linux firewall"_s, u"sudo ufw allow 25570/tcp"_s,
                                              u"sudo firewall-cmd --permanent --add-port=25570/tcp"_s,
                                              u"runtime/java/"_s}
                               << QStringList{u"Windows"_s, u"java.exe"_s, u"start menu"_s};
        QTest::addRow("windows") << true
                                 << QStringList{u"4. Windows Firewall"_s, u"start menu"_s, u"java.exe / javaw.exe"_s}
                                 << QStringList{u"ufw"_s, u"firewalld"_s};
    }
    void firewall_help_follows_the_platform()
    {
        QFETCH(bool, windows);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        test::TempHome home;
        ui::ExposureParams p{u"Friends"_s, QString(), u"portforward"_s, 25570};
        p.profile = windows ? platform::PlatformProfile::windows() : platform::PlatformProfile::linux();
        ui::ExposureWizard guide(p);
        const QString text = all_text(&guide);
        for (const QString& s : present)
            QVERIFY2(text.contains(s), qPrintable(s));
        for (const QString& s : absent)
            QVERIFY2(!text.contains(s), qPrintable(s));
    }
};

QTEST_MAIN(TestReachabilityPanel)
#include "test_reachability_panel.moc"
