// The access guide's Playit pages: navigation, the copy button, which access methods
// get these pages, the install button against the loopback fake (its failures and a
// start that does not wait for the agent) and the dashboard button.

#include "core/endpoints.h"
#include "core/playit.h"
#include "fakes/http_fake.h"
#include "support/test_support.h"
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
#include <QtTest>

#include <signal.h>

#include <memory>

using namespace hy;
using namespace Qt::StringLiterals;
using hy::test::HttpFake;
using ui::ExposureParams;
using ui::ExposureWizard;

namespace {

const QString NEXT = u"Next  →"_s;
const QString FINISH = u"✅  Finish"_s;

// A guide parented to a themed host, as the creation flow opens it, and shown.
struct Fixture {
    QWidget host;
    std::unique_ptr<ExposureWizard> w;

    explicit Fixture(const QString& exposure = u"playit"_s, int port = 25565, const QString& server_dir = {})
    {
        host.setStyleSheet(theme::DARK_QSS);
        w = std::make_unique<ExposureWizard>(ExposureParams{u"Friends"_s, server_dir, exposure, port}, &host);
        w->show();
    }

    QPushButton* named(const QString& object_name) const { return w->findChild<QPushButton*>(object_name); }

    QPushButton* labelled(const QString& text) const
    {
        for (auto* b : w->findChildren<QPushButton*>()) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }

    void act(const QString& action) const
    {
        QPushButton* target = action == u"back" ? w->btn_back : action == u"next" ? w->btn_next : w->btn_cancel;
        QTest::mouseClick(target, Qt::LeftButton);
    }
};

QByteArray sha256_hex(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// A stand-in agent: writes its process id to `marker`, then waits.
QByteArray agent_script(const QString& marker)
{
    return "#!/bin/sh\necho $$ > '" + marker.toUtf8() + "'\nexec sleep 30\n";
}

} // namespace

class TestExposureWizard : public QObject {
    Q_OBJECT

    HttpFake m_fake;
    const QString m_asset_path = u"/playit/"_s + QString::fromStdString(platform::PlatformProfile::host().playit_asset);
    const QString m_release_path = u"/playit/release.json"_s;

    void serve_agent(const QByteArray& body, const QByteArray& digest_of, int status = 200)
    {
        m_fake.body(m_asset_path, body, status);
        m_fake.json(m_release_path, "{\"assets\": [{\"name\": \""
                                        + QByteArray::fromStdString(platform::PlatformProfile::host().playit_asset)
                                        + "\", \"digest\": \"sha256:" + sha256_hex(digest_of) + "\"}]}");
    }

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("HEARTHYARD_PLAYIT_EXE_URL", m_fake.url(u"/playit/"_s).toUtf8());
        qputenv("HEARTHYARD_PLAYIT_RELEASE_API", m_fake.url(m_release_path).toUtf8());
        qputenv("HEARTHYARD_PLAYIT_DASHBOARD_URL", m_fake.url(u"/account/tunnels"_s).toUtf8());
    }

    void init() { m_fake.clear(); }

    void playit_navigation_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("accepted");

        QTest::addRow("opens on the first page") << QStringList{} << 0 << false;
        QTest::addRow("back on the first page stays") << QStringList{u"back"_s} << 0 << false;
        QTest::addRow("next") << QStringList{u"next"_s} << 1 << false;
        QTest::addRow("to the last page") << QStringList{u"next"_s, u"next"_s} << 2 << false;
        QTest::addRow("back from the last page") << QStringList{u"next"_s, u"next"_s, u"back"_s} << 1 << false;
        QTest::addRow("finish accepts") << QStringList{u"next"_s, u"next"_s, u"next"_s} << 2 << true;
        QTest::addRow("close on the first page accepts") << QStringList{u"close"_s} << 0 << true;
        QTest::addRow("close on the last page accepts") << QStringList{u"next"_s, u"next"_s, u"close"_s} << 2 << true;
    }

    void playit_navigation()
    {
        QFETCH(QStringList, actions);
        QFETCH(int, page);
        QFETCH(bool, accepted);
        message_box::Seam seam;
        Fixture f;
        QCOMPARE(f.w->stack->count(), 3);
        for (const QString& a : actions)
            f.act(a);

        QCOMPARE(f.w->stack->currentIndex(), page);
        QCOMPARE(f.w->btn_back->isEnabled(), page > 0);
        QCOMPARE(f.w->btn_next->text(), page == 2 ? FINISH : NEXT);
        QCOMPARE(f.w->isVisible(), !accepted);
        if (accepted)
            QCOMPARE(f.w->result(), int(QDialog::Accepted));
        QVERIFY(seam.shown().isEmpty());
    }

    void copy_port_copies_the_digits_then_restores_its_label()
    {
        message_box::Seam seam;
        Fixture f(u"playit"_s, 25570);
        f.act(u"next"_s);
        QPushButton* copy = f.labelled(u"📋 Copy port"_s);
        QVERIFY(copy);
        QVERIFY(f.w->stack->currentWidget()->isAncestorOf(copy));
        QGuiApplication::clipboard()->setText(u"something else"_s);

        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"25570"_s);
        QCOMPARE(copy->text(), u"✅ Copied"_s);
        QTest::qWait(1000); // a restore never comes early
        QCOMPARE(copy->text(), u"✅ Copied"_s);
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
        f.reset();
        QTest::qWait(1800);
    }

    void which_exposures_get_the_playit_pages_data()
    {
        QTest::addColumn<QString>("exposure");
        QTest::addColumn<bool>("playit");
        QTest::addRow("playit") << u"playit"_s << true;
        QTest::addRow("portforward") << u"portforward"_s << false;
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
        QCOMPARE(f.w->btn_back->isEnabled(), false);
    }

    void install_failure_shows_the_playit_box_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("digest_matches");
        QTest::addColumn<QString>("failure");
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
        const QByteArray body = agent_script(server.filePath(u"pid"_s));
        serve_agent(body, digest_matches ? body : QByteArray("other"), status);
        message_box::Seam seam;
        Fixture f(u"playit"_s, 25565, server.path());

        QTest::mouseClick(f.named(u"PlayitInstall"_s), Qt::LeftButton);

        const auto boxes = seam.shown();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].kind, u"critical"_s);
        QCOMPARE(boxes[0].title, u"Playit"_s);
        QVERIFY2(boxes[0].text.contains(failure), qPrintable(boxes[0].text));
        QVERIFY(f.w->isVisible());
        QCOMPARE(f.w->stack->currentIndex(), 0);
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
            QVERIFY(QFile::setPermissions(agent, QFile::permissions(agent) | QFileDevice::ExeOwner));
            serve_agent("not this one", "not this one", 404);
        } else {
            serve_agent(script, script);
        }
        message_box::Seam seam;
        Fixture f(u"playit"_s, 25565, server.path());

        QTest::mouseClick(f.named(u"PlayitInstall"_s), Qt::LeftButton);

        QCOMPARE(seam.shown().size(), 0);
        QCOMPARE(m_fake.hits(m_asset_path), already_there ? 0 : 1);
        QTRY_VERIFY_WITH_TIMEOUT(test::read_file(marker).endsWith('\n'), 10000);
        const pid_t pid = test::read_file(marker).trimmed().toInt();
        QVERIFY(pid > 0);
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
        QCOMPARE(shown[0].text, endpoints::playit_dashboard_url());
        QCOMPARE(shown[0].text, m_fake.url(u"/account/tunnels"_s));
    }
};

QTEST_MAIN(TestExposureWizard)
#include "test_exposure_wizard.moc"
