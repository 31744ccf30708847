// The access guide: navigation of both page sets, the copy buttons, which access
// methods get which pages, the Playit install button against the loopback fake (its
// failures and a start that does not wait for the agent), the dashboard button, and
// the port-forwarding pages with the local address probe and the public address
// services pointed at loopback.

#include "core/base/endpoints.h"
#include "core/net/playit.h"
#include "fakes/http_fake.h"
#include "support/test_support.h"
#include "support/widgets.h"
#include "ui/exposure_wizard.h"
#include "ui/message_box.h"
#include "ui/theme.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <signal.h>

#include <memory>

using namespace hy;
using namespace Qt::StringLiterals;
using hy::test::HttpFake;
using ui::ExposureParams;
using ui::ExposureWizard;

namespace {

// Button and label texts are compared for equality, so the wording, the emoji and both spaces
// before the arrow have to match the guide exactly. DETECTING also serves as the state the address
// tests wait to leave.
const QString NEXT = u"Next  →"_s;
const QString FINISH = u"✅  Finish"_s;
const QString COPIED = u"✅ Copied"_s;
const QString DETECTING = u"Detecting..."_s;

// A guide parented to a themed host, as the creation flow opens it, and shown.
struct Fixture {
    // The host has to be declared before the guide. Members are destroyed in reverse order, so the
    // guide goes first and takes itself off its parent's list of children; the other way round the
    // host would delete it and the unique_ptr would delete it again.
    QWidget host;
    std::unique_ptr<ExposureWizard> w;

    // The parameters are filled by position: server name, directory, access method, port. The
    // directory and the access method are both strings, so swapping them would still compile. The
    // defaults suit tests that don't touch the server directory.
    explicit Fixture(const QString& exposure = u"playit"_s, int port = 25565, const QString& server_dir = {})
    {
        // Set before the guide is built, because child widgets take the style sheet from their
        // parent, and the width checks in copy_buttons_fit_their_labels() depend on the themed
        // fonts and padding. show() returns at once, so the test goes on to drive the dialog
        // itself.
        host.setStyleSheet(theme::dark_qss());
        w = std::make_unique<ExposureWizard>(ExposureParams{u"Friends"_s, server_dir, exposure, port}, &host);
        w->show();
    }

    // Gives null when the guide has no such button, which which_exposures_get_the_playit_pages()
    // uses to tell the two page sets apart.
    QPushButton* named(const QString& object_name) const { return w->findChild<QPushButton*>(object_name); }

    // Searches the whole dialog, hidden pages included, and takes the first exact match. A copy
    // button changes its text when clicked, so look it up before the click and keep the pointer;
    // null means no button carries that text right now.
    QPushButton* labelled(const QString& text) const
    {
        for (auto* b : w->findChildren<QPushButton*>()) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }

    // Presses the real navigation buttons. "next" on the last page presses the same button as
    // Finish, and every word other than "back" and "next" falls through to the close button, so a
    // misspelt action closes the guide.
    void act(const QString& action) const
    {
        QPushButton* target = action == u"back"   ? test::child<QPushButton>(w, "WizardBack")
                              : action == u"next" ? test::child<QPushButton>(w, "BtnCreate")
                                                  : test::child<QPushButton>(w, "GuideCancel");
        // A disabled button ignores the click, which is what the "back on the first page stays"
        // rows rely on.
        QTest::mouseClick(target, Qt::LeftButton);
    }
};

QByteArray sha256_hex(const QByteArray& data)
{
    // Lowercase hex, 64 characters, the form placed after "sha256:" in the release answer.
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// A stand-in agent: writes its process id to `marker`, then waits.
QByteArray agent_script(const QString& marker)
{
    // $$ is the shell's own process id, and exec turns that same process into sleep, so the id in
    // the marker is the one to check and kill later. The newline written by echo tells the reader
    // that the id is complete. The path stands in single quotes, so it must not contain one
    // itself.
    return "#!/bin/sh\necho $$ > '" + marker.toUtf8() + "'\nexec sleep 30\n";
}

// What a person reads on a page: the text of its labels, markup rendered, one line
// per line, non-breaking spaces as spaces.
QStringList page_lines(QWidget* page)
{
    // Works from the label texts, not from what is painted, so it also reads pages that aren't
    // current. For example "&nbsp;&nbsp;• <b>External port:</b> <code>25570</code><br>" gives the
    // line "  • External port: 25570", and each <br> starts a new entry in the list.
    QStringList lines;
    for (const auto* label : page->findChildren<QLabel*>()) {
        QTextDocument doc;
        doc.setHtml(label->text());
        lines << doc.toPlainText().replace(QChar::Nbsp, u' ').split(u'\n');
    }
    return lines;
}

// The lines from `first` up to, not including, the next line that starts with `next`.
QStringList lines_between(const QStringList& lines, const QString& first, const QString& next)
{
    // The start must equal a whole line while the end needs just a prefix. When the start is
    // missing the result is empty, so the caller's comparison fails and prints the difference.
    const qsizetype from = lines.indexOf(first);
    if (from < 0)
        return {};
    // Starts one past the heading so that the heading can't end its own section. If no later line
    // has the prefix, the rest of the list is returned.
    qsizetype to = from + 1;
    while (to < lines.size() && !lines[to].startsWith(next))
        ++to;
    return lines.mid(from, to - from);
}

} // namespace

// Each test builds a Fixture, drives it with clicks and reads the widgets, the clipboard or the
// recorded message boxes. Two fake servers answer for the outside world: m_fake for the Playit
// download, release data and dashboard, m_echo for the address services. Environment variables set
// once in initTestCase() point the program at them, and init() resets the answers, so a test has
// to set up its own answers before it creates its Fixture.
class TestExposureWizard : public QObject {
    Q_OBJECT

    HttpFake m_fake;
    HttpFake m_echo; // the public address services, fixed for the process
    // Built from the host profile, so the fake serves the file name that the guide asks for on the
    // platform running the tests. The "/playit/" part has to match the download address set in
    // initTestCase().
    const QString m_asset_path = u"/playit/"_s + QString::fromStdString(platform::PlatformProfile::host().playit_asset);
    const QString m_release_path = u"/playit/release.json"_s;

    // The digest is computed from its own argument, so a caller can announce a hash that doesn't
    // belong to the body. The status applies to the download alone; the release answer keeps the
    // default.
    void serve_agent(const QByteArray& body, const QByteArray& digest_of, int status = 200)
    {
        m_fake.body(m_asset_path, body, status);
        m_fake.json(m_release_path, "{\"assets\": [{\"name\": \"" +
                                        QByteArray::fromStdString(platform::PlatformProfile::host().playit_asset) +
                                        "\", \"digest\": \"sha256:" + sha256_hex(digest_of) + "\"}]}");
    }

    // The arguments stand in the order in which the services are listed in initTestCase(), and the
    // three paths must stay the same as there.
    void serve_addresses(const QByteArray& a, const QByteArray& b, const QByteArray& c)
    {
        m_echo.body(u"/a"_s, a);
        m_echo.body(u"/b/ip"_s, b);
        m_echo.body(u"/c/ip"_s, c);
    }

    // A first service that sends its address two bytes every 300 ms.
    void serve_slow_address()
    {
        // The address has 11 bytes, so it leaves in six pieces and takes roughly 1.5 to 1.8
        // seconds. That is the window in which tests can act while the lookup is still running.
        HttpFake::Body slow{QByteArray("203.0.113.7")};
        slow.pause = std::chrono::milliseconds(300);
        slow.piece = 2;
        m_echo.body(u"/a"_s, slow);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // These have to be in place before the first guide is built. The download address is a
        // base ending in a slash, and m_asset_path is that base plus the asset name.
        qputenv("HEARTHYARD_PLAYIT_EXE_URL", m_fake.url(u"/playit/"_s).toUtf8());
        qputenv("HEARTHYARD_PLAYIT_RELEASE_API", m_fake.url(m_release_path).toUtf8());
        qputenv("HEARTHYARD_PLAYIT_DASHBOARD_URL", m_fake.url(u"/account/tunnels"_s).toUtf8());
        // Read once per process: every guide of these tests asks the echo fake, and
        // the route to loopback gives the local address 127.0.0.1.
        qputenv("HEARTHYARD_PUBLIC_IP_SERVICES",
                (m_echo.url(u"/a"_s) + u","_s + m_echo.url(u"/b/ip"_s) + u","_s + m_echo.url(u"/c/ip"_s)).toUtf8());
        qputenv("HEARTHYARD_LOCAL_IP_PROBE_ADDR", "127.0.0.1");
    }

    void init()
    {
        // Qt Test runs this before every test function and again before every data row, so no
        // answer carries over from one row to the next. With three empty answers a port-forwarding
        // guide ends at "Unavailable" unless the test serves something else.
        m_fake.clear();
        serve_addresses("", "", "");
    }

    void navigation_data()
    {
        // The page column is the index expected after all the actions. Accepting doesn't move it:
        // with "next, next, next" the first two go 0 to 1 to 2, and the third accepts while the
        // index stays at 2.
        QTest::addColumn<QString>("exposure");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("accepted");

        const QString next = u"next"_s, back = u"back"_s, close = u"close"_s;
        const QString playit = u"playit"_s, pf = u"portforward"_s;
        QTest::addRow("playit: opens on the first page") << playit << QStringList{} << 0 << false;
        QTest::addRow("playit: back on the first page stays") << playit << QStringList{back} << 0 << false;
        QTest::addRow("playit: next") << playit << QStringList{next} << 1 << false;
        QTest::addRow("playit: to the last page") << playit << QStringList{next, next} << 2 << false;
        QTest::addRow("playit: back from the last page") << playit << QStringList{next, next, back} << 1 << false;
        QTest::addRow("playit: finish accepts") << playit << QStringList{next, next, next} << 2 << true;
        // Closing counts as accepting, not rejecting, on whichever page it happens.
        QTest::addRow("playit: close on the first page accepts") << playit << QStringList{close} << 0 << true;
        QTest::addRow("playit: close on the last page accepts")
            << playit << QStringList{next, next, close} << 2 << true;
        QTest::addRow("portforward: opens on the first page") << pf << QStringList{} << 0 << false;
        QTest::addRow("portforward: back on the first page stays") << pf << QStringList{back} << 0 << false;
        QTest::addRow("portforward: next reaches the last page") << pf << QStringList{next} << 1 << false;
        QTest::addRow("portforward: back from the last page") << pf << QStringList{next, back} << 0 << false;
        QTest::addRow("portforward: finish accepts") << pf << QStringList{next, next} << 1 << true;
        QTest::addRow("portforward: close on the first page accepts") << pf << QStringList{close} << 0 << true;
        QTest::addRow("portforward: close on the last page accepts") << pf << QStringList{next, close} << 1 << true;
    }

    void navigation()
    {
        QFETCH(QString, exposure);
        QFETCH(QStringList, actions);
        QFETCH(int, page);
        QFETCH(bool, accepted);
        // Records the message boxes and browser calls so that tests can read them after a click.
        // Declared before the Fixture, it outlives the guide and still covers whatever the guide
        // does while it is being destroyed.
        message_box::Seam seam;
        Fixture f(exposure);
        // Index of the last page: the Playit set has three pages, the port-forwarding set two.
        const int last = exposure == u"playit" ? 2 : 1;
        QCOMPARE(test::child<QStackedWidget>(f.w, "GuidePages")->count(), last + 1);
        for (const QString& a : actions)
            f.act(a);

        QCOMPARE(test::child<QStackedWidget>(f.w, "GuidePages")->currentIndex(), page);
        // The state of the buttons follows from the page alone. After "next, next, back" in the
        // Playit set the index is 1, so Back is enabled and the main button reads NEXT; at index 2
        // it reads FINISH.
        QCOMPARE(test::child<QPushButton>(f.w, "WizardBack")->isEnabled(), page > 0);
        QCOMPARE(test::child<QPushButton>(f.w, "BtnCreate")->text(), page == last ? FINISH : NEXT);
        QCOMPARE(f.w->isVisible(), !accepted);
        if (accepted)
            QCOMPARE(f.w->result(), int(QDialog::Accepted));
        QVERIFY(seam.shown().isEmpty());
    }

    void copy_port_copies_the_digits_then_restores_its_label()
    {
        message_box::Seam seam;
        // A port other than the default 25565, so a guide that ignored its parameter would fail
        // here.
        Fixture f(u"playit"_s, 25570);
        f.act(u"next"_s);
        QPushButton* copy = f.labelled(u"📋 Copy port"_s);
        QVERIFY(copy);
        // The lookup by text covers all pages, so this makes sure that the button found belongs to
        // the page now on screen.
        QVERIFY(test::child<QStackedWidget>(f.w, "GuidePages")->currentWidget()->isAncestorOf(copy));
        // Fills the clipboard with other text first, so that a click that copies nothing can't
        // pass on what an earlier test left there.
        QGuiApplication::clipboard()->setText(u"something else"_s);

        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"25570"_s);
        QCOMPARE(copy->text(), u"✅ Copied"_s);
        QTest::qWait(1000); // a restore never comes early
        QCOMPARE(copy->text(), u"✅ Copied"_s);
        // Together with the wait above this sets the bounds: the label must last for at least a
        // second and be back within five more.
        QTRY_COMPARE_WITH_TIMEOUT(copy->text(), u"📋 Copy port"_s, 5000);
    }

    // The restore is still pending when the dialog and its button are destroyed.
    void a_restore_whose_button_is_gone_is_dropped()
    {
        message_box::Seam seam;
        auto f = std::make_unique<Fixture>();
        f->act(u"next"_s);
        QPushButton* copy = f->labelled(u"📋 Copy port"_s);
        QVERIFY(copy);
        QTest::mouseClick(copy, Qt::LeftButton);
        // Destroys the guide, its host and the button right after the click, while the label still
        // waits to be restored.
        f.reset();
        // Keeps the event loop running so that a pending restore has time to fire. There is
        // nothing left to compare; the test fails by crashing or through a sanitizer report.
        QTest::qWait(1800);
    }

    void which_exposures_get_the_playit_pages_data()
    {
        QTest::addColumn<QString>("exposure");
        QTest::addColumn<bool>("playit");
        QTest::addRow("playit") << u"playit"_s << true;
        QTest::addRow("portforward") << u"portforward"_s << false;
        // The guide matches "playit" exactly, so an empty, differently cased or padded value gets
        // the port-forwarding pages. An entry with an empty access method still opens the Playit
        // pages, because exposure_params_for() replaces the empty value first.
        QTest::addRow("empty") << QString() << false;
        QTest::addRow("other case") << u"Playit"_s << false;
        QTest::addRow("padded") << u" playit"_s << false;
    }

    void which_exposures_get_the_playit_pages()
    {
        QFETCH(QString, exposure);
        QFETCH(bool, playit);
        message_box::Seam seam;
        Fixture f(exposure);
        QCOMPARE(f.named(u"PlayitInstall"_s) != nullptr, playit);
        QCOMPARE(f.named(u"PlayitDashboard"_s) != nullptr, playit);
        QCOMPARE(test::find<QLabel>(f.w, "PublicIp") != nullptr, !playit);
        QCOMPARE(test::child<QStackedWidget>(f.w, "GuidePages")->count(), playit ? 3 : 2);
        QCOMPARE(test::child<QPushButton>(f.w, "WizardBack")->isEnabled(), false);
    }

    // On a screen no larger than the restored size the navigation row stays on screen:
    // a long page scrolls instead of making the dialog taller.
    void every_page_fits_the_restored_size()
    {
        QFETCH(QString, exposure);
        message_box::Seam seam;
        Fixture f(exposure);
        // The minimum size of a stacked widget covers its largest page, current or not, so one
        // measurement stands for the whole page set.
        const QSize least = f.w->minimumSizeHint();
        QVERIFY2(least.width() <= 980 && least.height() <= 620,
                 qPrintable(u"%1 x %2"_s.arg(least.width()).arg(least.height())));
    }

    void every_page_fits_the_restored_size_data()
    {
        QTest::addColumn<QString>("exposure");
        QTest::addRow("playit") << u"playit"_s;
        QTest::addRow("portforward") << u"portforward"_s;
    }

    void params_for_an_entry_data()
    {
        QTest::addColumn<QByteArray>("entry"); // JSON
        QTest::addColumn<QString>("exposure");
        QTest::addColumn<int>("port");
        QTest::addRow("port forwarded, own port")
            << QByteArray(R"({"name": "Friends", "path": "/s/1", "exposure": "portforward", "port": 25570})")
            << u"portforward"_s << 25570;
        // An empty access method becomes "playit" and a missing port becomes 25565. The next row
        // shows that a missing access method is handled like an empty one, while a port that is
        // given is kept.
        QTest::addRow("empty access method, no port")
            << QByteArray(R"({"name": "Friends", "path": "/s/1", "exposure": ""})") << u"playit"_s << 25565;
        QTest::addRow("no access method")
            << QByteArray(R"({"name": "Friends", "path": "/s/1", "port": 25566})") << u"playit"_s << 25566;
    }

    void params_for_an_entry()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, exposure);
        QFETCH(int, port);
        const ExposureParams p = ui::exposure_params_for(json_io::Json::parse(entry.toStdString()));
        QCOMPARE(p.server_name, u"Friends"_s);
        QCOMPARE(p.server_dir, u"/s/1"_s);
        QCOMPARE(p.exposure, exposure);
        QCOMPARE(p.port, port);
    }

    // ---- Port-forwarding pages ---------------------------------------------------

    // The local address (127.0.0.1 with the probe on loopback) and the port, in the
    // values of page 1, in both of its copy buttons and in the rule of section 3.
    void portforward_pages_show_the_local_address_and_the_port()
    {
        message_box::Seam seam;
        Fixture f(u"portforward"_s, 25570);
        // Index 0, the page that lists the values. Its lines are matched whole, including the two
        // leading spaces that come from non-breaking spaces in the markup.
        QWidget* values = test::child<QStackedWidget>(f.w, "GuidePages")->widget(0);
        const QStringList lines = page_lines(values);
        QVERIFY2(lines.contains(u"  📍 Your PC local IP: 127.0.0.1"_s), qPrintable(lines.join(u'\n')));
        QVERIFY(lines.contains(u"  🔌 Server port: 25570"_s));
        QVERIFY(lines.contains(u"  📡 Protocol: TCP (you can also add UDP)"_s));

        // Each pair holds the label to look for and the text its click must copy: the label
        // carries the value in brackets, but the clipboard gets the bare value.
        const QList<std::pair<QString, QString>> buttons = {{u"📋 Copy IP (127.0.0.1)"_s, u"127.0.0.1"_s},
                                                            {u"📋 Copy port (25570)"_s, u"25570"_s}};
        for (const auto& [label, copied] : buttons) {
            QPushButton* copy = f.labelled(label);
            QVERIFY2(copy && values->isAncestorOf(copy), qPrintable(label));
            QGuiApplication::clipboard()->setText(u"something else"_s);
            QTest::mouseClick(copy, Qt::LeftButton);
            QCOMPARE(QGuiApplication::clipboard()->text(), copied);
            QCOMPARE(copy->text(), COPIED);
        }

        // Stops at the prefix "4." and not at the full heading, since the heading of the firewall
        // section differs between Linux and Windows.
        const QStringList rule = lines_between(page_lines(test::child<QStackedWidget>(f.w, "GuidePages")->widget(1)),
                                               u"3. Create a new rule"_s, u"4."_s);
        // The empty last entry comes from the double <br> that closes the section. The external
        // and the internal port are both the server's port.
        QCOMPARE(rule,
                 (QStringList{u"3. Create a new rule"_s, u"  • External port: 25570"_s, u"  • Internal port: 25570"_s,
                              u"  • Destination IP: 127.0.0.1"_s, u"  • Protocol: TCP (or TCP+UDP)"_s, QString()}));
    }

    // The router help as markup, whole: its texts are assembled from translatable
    // pieces, and with no translation installed they must add up to exactly this.
    void router_help_markup_data()
    {
        QTest::addColumn<bool>("windows");
        QTest::addColumn<QString>("firewall");
        QTest::addRow("linux")
            << false
            << u"<b>4. Linux firewall</b><br>"
               "&nbsp;&nbsp;• With <b>ufw</b>: <code>sudo ufw allow 25570/tcp</code><br>"
               "&nbsp;&nbsp;• With <b>firewalld</b>: <code>sudo firewall-cmd --permanent --add-port=25570/tcp</code>"
               " + <code>sudo firewall-cmd --reload</code><br>"
               "&nbsp;&nbsp;• With neither, the firewall is off or plain nftables: open port <code>25570</code> TCP<br>"
               "&nbsp;&nbsp;• The rule is for the port, not for a program: the server runs the <b>Java</b> of its own "
               "runtime (<code>runtime/java/…/bin/java</code>)<br><br>"_s;
        QTest::addRow("windows")
            << true
            << u"<b>4. Windows Firewall</b><br>"
               "&nbsp;&nbsp;• Search for \"Firewall\" in the start menu<br>"
               "&nbsp;&nbsp;• Allow incoming connections for <b>Java</b> (java.exe / javaw.exe)<br>"
               "&nbsp;&nbsp;• Or create a rule for port <code>25570</code> TCP<br><br>"_s;
    }
    void router_help_markup()
    {
        QFETCH(bool, windows);
        QFETCH(QString, firewall);
        message_box::Seam seam;
        // The profile is chosen by the row and not taken from the host, so both firewall texts are
        // checked on whichever system runs the tests.
        ExposureParams p{u"Friends"_s, QString(), u"portforward"_s, 25570};
        p.profile = windows ? platform::PlatformProfile::windows() : platform::PlatformProfile::linux();
        ExposureWizard w(p);
        const QString expected =
            u"<div style=\"line-height: 150%;\">"
            "<b>1. Access your router</b><br>"
            "&nbsp;&nbsp;• Open a browser and go to <code>192.168.1.1</code> (or your router address)<br>"
            "&nbsp;&nbsp;• Log in (credentials are often on a sticker on the router)<br><br>"
            "<b>2. Find the Port Forwarding section</b><br>"
            "&nbsp;&nbsp;• Look for: \"Port Forwarding\", \"NAT\", \"Virtual Servers\" or \"Port redirection\"<br>"
            "&nbsp;&nbsp;• Each router brand names it differently<br><br>"
            "<b>3. Create a new rule</b><br>"
            "&nbsp;&nbsp;• <b>External port:</b> <code>25570</code><br>"
            "&nbsp;&nbsp;• <b>Internal port:</b> <code>25570</code><br>"
            "&nbsp;&nbsp;• <b>Destination IP:</b> <code>127.0.0.1</code><br>"
            "&nbsp;&nbsp;• <b>Protocol:</b> <code>TCP</code> (or TCP+UDP)<br><br>"_s +
            firewall +
            u"<b>5. Share your public IP</b><br>"
            "&nbsp;&nbsp;• Search \"my public IP\" on Google<br>"
            "&nbsp;&nbsp;• Send it to your friends together with the port<br>"
            "&nbsp;&nbsp;• Example: <code>203.0.113.45:25570</code><br><br>"
            "<b>💡 Tip:</b> If your public IP changes often, use a <b>DDNS</b> service (Dynamic DNS) like "
            "<b>No-IP</b> or <b>DuckDNS</b> to get a free fixed domain.</div>"_s;
        // Collects every matching block instead of stopping at the first, so the comparison with a
        // list of one fails when the help is missing and also when it appears twice.
        QStringList help;
        for (const auto* label :
             test::child<QStackedWidget>(&w, "GuidePages")->widget(1)->findChildren<QLabel*>(u"InfoBlock"_s))
            if (label->text().contains(u"1. Access your router"_s))
                help << label->text();
        QCOMPARE(help, QStringList{expected});
    }

    void copy_buttons_fit_their_labels_data()
    {
        QTest::addColumn<QString>("exposure");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("label");
        QTest::addRow("local address") << u"portforward"_s << 0 << u"📋 Copy IP (127.0.0.1)"_s;
        QTest::addRow("port with its digits") << u"portforward"_s << 0 << u"📋 Copy port (25565)"_s;
        QTest::addRow("public address") << u"portforward"_s << 1 << u"📋 Copy address"_s;
        QTest::addRow("port") << u"playit"_s << 1 << u"📋 Copy port"_s;
    }

    // Under the theme every label shows in full; a label that fits stays within 120 px.
    void copy_buttons_fit_their_labels()
    {
        QFETCH(QString, exposure);
        QFETCH(int, page);
        QFETCH(QString, label);
        message_box::Seam seam;
        Fixture f(exposure);
        // Goes straight to the page, since a button on a hidden page isn't visible and need not
        // have its final width yet.
        test::child<QStackedWidget>(f.w, "GuidePages")->setCurrentIndex(page);
        QPushButton* copy = f.labelled(label);
        QVERIFY(copy);
        QTRY_VERIFY(copy->isVisible() && copy->width() > 0);
        // The size hint is the width the full label needs under the theme. With a need of 150 the
        // button must be at least 150 wide; with a need of 90 its maximum must also still be 120.
        const int needed = copy->sizeHint().width();
        QVERIFY2(copy->width() >= needed, qPrintable(u"%1 < %2"_s.arg(copy->width()).arg(needed)));
        if (needed <= 120)
            QCOMPARE(copy->maximumWidth(), 120);
    }

    void public_address_data()
    {
        QTest::addColumn<QByteArrayList>("answers");
        QTest::addColumn<QString>("shown");
        // The line break and the leading space are trimmed before the port is added. The second
        // service has a usable address as well, but the first one wins.
        QTest::addRow("first answers") << QByteArrayList{" 203.0.113.7\r\n", "198.51.100.1", ""}
                                       << u"203.0.113.7:25570"_s;
        // An empty answer and one of 60 characters are both passed over, so the third is used.
        // What rules the second out is its length, not its form: the markup row below is accepted
        // although it is no address.
        QTest::addRow("third answers") << QByteArrayList{"", QByteArray(60, '9'), "198.51.100.4"}
                                       << u"198.51.100.4:25570"_s;
        QTest::addRow("none answers") << QByteArrayList{"", "  ", QByteArray(61, '1')} << u"Unavailable"_s;
        QTest::addRow("markup shown as text") << QByteArrayList{"<b>x</b>", "", ""} << u"<b>x</b>:25570"_s;
    }

    // The label changes once, from "Detecting..." to the result. After an address the
    // copy button copies exactly what the label shows and keeps its label; without
    // one it goes on copying empty text.
    void public_address()
    {
        QFETCH(QByteArrayList, answers);
        QFETCH(QString, shown);
        // Must come before the Fixture, because the lookup starts as soon as the guide opens.
        serve_addresses(answers[0], answers[1], answers[2]);
        message_box::Seam seam;
        Fixture f(u"portforward"_s, 25570);
        QCOMPARE(test::child<QLabel>(f.w, "PublicIpTitle")->text(), u"Your public IP"_s);
        QCOMPARE(test::child<QLabel>(f.w, "PublicIp")->text(), DETECTING);
        // Waits for the first change of any kind and then compares once. Waiting for the expected
        // text instead would let a wrong text in between go unnoticed.
        QTRY_VERIFY_WITH_TIMEOUT(test::child<QLabel>(f.w, "PublicIp")->text() != DETECTING, 10000);
        QCOMPARE(test::child<QLabel>(f.w, "PublicIp")->text(), shown);
        QCOMPARE(test::child<QLabel>(f.w, "PublicIp")->textFormat(), Qt::PlainText);

        const bool found = shown != u"Unavailable";
        QGuiApplication::clipboard()->setText(u"something else"_s);
        QTest::mouseClick(test::child<QPushButton>(f.w, "CopyPublicIp"), Qt::LeftButton);
        // Without an address the click still replaces the clipboard, with empty text, so
        // "something else" must be gone in both cases.
        QCOMPARE(QGuiApplication::clipboard()->text(), found ? shown : QString());
        QCOMPARE(test::child<QPushButton>(f.w, "CopyPublicIp")->text(), found ? u"📋 Copy address"_s : COPIED);
        QVERIFY(seam.shown().isEmpty());
    }

    // The lookup runs from the moment the guide opens, on page 1; until its result a
    // click copies empty text and shows "✅ Copied".
    void before_the_result_the_copy_button_copies_nothing()
    {
        serve_slow_address();
        message_box::Seam seam;
        Fixture f(u"portforward"_s);
        // Waits until the first service has received the request, so that the checks below run
        // during the lookup and not before it.
        QTRY_COMPARE(m_echo.hits(u"/a"_s), 1);
        QCOMPARE(test::child<QStackedWidget>(f.w, "GuidePages")->currentIndex(), 0);
        QCOMPARE(test::child<QLabel>(f.w, "PublicIp")->text(), DETECTING);

        QGuiApplication::clipboard()->setText(u"something else"_s);
        // The button sits on the second page while the first is current. QTest delivers the click
        // to the widget itself, so no navigation is needed.
        QTest::mouseClick(test::child<QPushButton>(f.w, "CopyPublicIp"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
        QCOMPARE(test::child<QPushButton>(f.w, "CopyPublicIp")->text(), COPIED);

        QTRY_COMPARE_WITH_TIMEOUT(test::child<QLabel>(f.w, "PublicIp")->text(), u"203.0.113.7:25565"_s, 10000);
        QTest::mouseClick(test::child<QPushButton>(f.w, "CopyPublicIp"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"203.0.113.7:25565"_s);
        // The label may still read "✅ Copied" from the first click, so this waits for that
        // restore; the click after the result doesn't change the label.
        QTRY_COMPARE_WITH_TIMEOUT(test::child<QPushButton>(f.w, "CopyPublicIp")->text(), u"📋 Copy address"_s, 5000);
    }

    // The guide closes while its lookup runs: the result arrives for nobody and is
    // dropped (the sanitizer build fails on any touch of the dialog).
    void a_guide_closed_while_its_lookup_runs()
    {
        serve_slow_address();
        message_box::Seam seam;
        auto f = std::make_unique<Fixture>(u"portforward"_s);
        QTRY_COMPARE(m_echo.hits(u"/a"_s), 1);
        // Closing hides the dialog, and the reset below then destroys it, both while the slow
        // answer is still being sent.
        f->act(u"close"_s);
        f.reset();
        QTest::qWait(2500); // past the answer's end
        QVERIFY(seam.shown().isEmpty());
    }

    void install_failure_shows_the_playit_box_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("digest_matches");
        QTest::addColumn<QString>("failure");
        // Each row breaks one thing only: here the digest is right and the status is bad, in the
        // next row the download succeeds but its hash differs.
        QTest::addRow("error status") << 404 << true << u"HTTP 404"_s;
        QTest::addRow("digest mismatch") << 200 << false << u"does not match"_s;
    }

    void install_failure_shows_the_playit_box()
    {
        QFETCH(int, status);
        QFETCH(bool, digest_matches);
        QFETCH(QString, failure);
        QTemporaryDir server;
        QVERIFY(server.isValid());
        // The body is a script that would run, so the status or the digest alone decides that the
        // install fails.
        const QByteArray body = agent_script(server.filePath(u"pid"_s));
        serve_agent(body, digest_matches ? body : QByteArray("other"), status);
        message_box::Seam seam;
        Fixture f(u"playit"_s, 25565, server.path());

        QTest::mouseClick(f.named(u"PlayitInstall"_s), Qt::LeftButton);

        // Read directly after the click with no waiting, so the whole attempt, download included,
        // has to be over by the time the click returns.
        const auto boxes = seam.shown();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].kind, u"critical"_s);
        QCOMPARE(boxes[0].title, u"Playit"_s);
        QVERIFY2(boxes[0].text.contains(failure), qPrintable(boxes[0].text));
        QVERIFY(f.w->isVisible());
        QCOMPARE(test::child<QStackedWidget>(f.w, "GuidePages")->currentIndex(), 0);
        // A failed or mismatching download must leave nothing at the agent's path, since a file
        // found there may be started later without a new download.
        QVERIFY(!QFileInfo::exists(playit::agent_path(server.path())));
    }

    void install_starts_the_agent_without_waiting_data()
    {
        QTest::addColumn<bool>("already_there");
        QTest::addRow("downloaded and verified") << false;
        QTest::addRow("already there: no request") << true;
    }

    void install_starts_the_agent_without_waiting()
    {
        QFETCH(bool, already_there);
        QTemporaryDir server;
        QVERIFY(server.isValid());
        const QString marker = server.filePath(u"pid"_s);
        const QByteArray script = agent_script(marker);
        if (already_there) {
            // Padded past the size limit with a comment the shell never reaches.
            const QString agent = playit::agent_path(server.path());
            test::write_file(agent, script + "#" + QByteArray(playit::MIN_AGENT_SIZE, 'x') + "\n");
            // The agent is started as a program, so the file needs the execute permission for its
            // owner.
            QVERIFY(QFile::setPermissions(agent, QFile::permissions(agent) | QFileDevice::ExeOwner));
            // The fake would answer 404 here, so a guide that downloaded despite the existing file
            // would show an error box as well as raise the hit count.
            serve_agent("not this one", "not this one", 404);
        } else {
            serve_agent(script, script);
        }
        message_box::Seam seam;
        Fixture f(u"playit"_s, 25565, server.path());

        QTest::mouseClick(f.named(u"PlayitInstall"_s), Qt::LeftButton);

        QCOMPARE(seam.shown().size(), 0);
        QCOMPARE(m_fake.hits(m_asset_path), already_there ? 0 : 1);
        // The shell creates the marker before echo fills it, so the file's existence isn't enough.
        // The final newline shows that the whole id has been written.
        QTRY_VERIFY_WITH_TIMEOUT(test::read_file(marker).endsWith('\n'), 10000);
        const pid_t pid = test::read_file(marker).trimmed().toInt();
        // An unreadable id becomes 0, and kill() with 0 would signal the test's own process group,
        // so this check has to come before the calls below.
        QVERIFY(pid > 0);
        // Signal 0 sends nothing and just reports whether the process exists. The result is stored
        // and the process killed before it is verified, because a failing QVERIFY returns at once
        // and would leave the agent running.
        const bool still_running = ::kill(pid, 0) == 0;
        ::kill(pid, SIGKILL);
        QVERIFY(still_running);
        QVERIFY(QFileInfo::exists(QDir(server.path()).filePath(u"tools/playit.log"_s)));
    }

    void dashboard_opens_in_the_browser()
    {
        message_box::Seam seam;
        Fixture f;
        f.act(u"next"_s);
        QTest::mouseClick(f.named(u"PlayitDashboard"_s), Qt::LeftButton);
        const auto shown = seam.shown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].kind, u"browser"_s);
        // The first comparison ties the button to the configured address, the second shows that
        // this address really is the one set in initTestCase().
        QCOMPARE(shown[0].text, endpoints::playit_dashboard_url());
        QCOMPARE(shown[0].text, m_fake.url(u"/account/tunnels"_s));
    }

    // Without a window for the agent (not Windows), the last page shows the claim link
    // from the agent's log, and where the log is; read again when asked.
    void last_playit_page_shows_the_claim_link_from_the_log()
    {
        QTemporaryDir server;
        QVERIFY(server.isValid());
        message_box::Seam seam;
        Fixture f(u"playit"_s, 25565, server.path());
        f.act(u"next"_s);
        f.act(u"next"_s);
        // Two steps forward lead to the last page, where the claim label is. No log exists yet, so
        // the label must give the log's path and the button for the link must be disabled.
        QVERIFY(test::find<QLabel>(f.w, "PlayitClaim"));
        QVERIFY(test::child<QLabel>(f.w, "PlayitClaim")->isVisible());
        const QString log = QDir::toNativeSeparators(server.filePath(u"tools/playit.log"_s));
        QVERIFY2(test::child<QLabel>(f.w, "PlayitClaim")->text().contains(u"no claim link yet"_s),
                 qPrintable(test::child<QLabel>(f.w, "PlayitClaim")->text()));
        QVERIFY(test::child<QLabel>(f.w, "PlayitClaim")->text().contains(log));
        QVERIFY(!test::child<QPushButton>(f.w, "OpenClaim")->isEnabled());

        // Written after the page has opened, so the link can only show up through the click on the
        // read button that follows.
        test::write_file(server.filePath(u"tools/playit.log"_s),
                         "agent starting\nVisit link to setup https://playit.gg/claim/1a2b3c\n");
        QTest::mouseClick(test::child<QPushButton>(f.w, "ReadPlayitLog"), Qt::LeftButton);
        QVERIFY(test::child<QLabel>(f.w, "PlayitClaim")->text().contains(u"https://playit.gg/claim/1a2b3c"_s));
        QVERIFY(test::child<QLabel>(f.w, "PlayitClaim")->text().contains(log));
        // Text from the log is shown as it stands, without being interpreted as markup.
        QCOMPARE(test::child<QLabel>(f.w, "PlayitClaim")->textFormat(), Qt::PlainText);
        QVERIFY(test::child<QPushButton>(f.w, "OpenClaim")->isEnabled());
        QTest::mouseClick(test::child<QPushButton>(f.w, "OpenClaim"), Qt::LeftButton);
        QCOMPARE(seam.shown_of(u"browser"_s).size(), 1);
        // The browser gets the bare link, without the words before it on the log line or the line
        // break after it.
        QCOMPARE(seam.shown_of(u"browser"_s).front().text, u"https://playit.gg/claim/1a2b3c"_s);
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc include has to follow because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestExposureWizard)
#include "test_exposure_wizard.moc"
