// The create button's flow against the fake outside services: wizard, catalogue entry,
// installation dialog, access guide, confirmation and the refreshed grid; failed and
// cancelled creations, and the incomplete card's "Finish installing"; closing the
// installation dialog while it runs, and quitting then.

#include "core/net/http.h"
#include "core/platform/platform_profile.h"
#include "core/server/config.h"
#include "core/server/server_folder.h"
#include "core/server/server_manager.h"
#include "fakes/archive_builder.h"
#include "fakes/http_fake.h"
#include "fakes/outside_world.h"
#include "support/test_support.h"
#include "support/widgets.h"
#include "ui/exposure_wizard.h"
#include "ui/install_progress.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/server_grid.h"
#include "ui/wizard.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTextEdit>
#include <QtTest>

#include <sys/resource.h>

#include <csignal>
#include <memory>
#include <optional>

using namespace hy;
using namespace Qt::StringLiterals;
using json_io::Json;
using message_box::Seam;
using ui::InstallProgressDialog;

namespace {

struct Choices {
    QString kind = u"vanilla"_s;
    QString exposure = u"playit"_s;
    QString name = u"Survival"_s;
    int ram = 8;
    bool cracked = true;
    QString emoji = u"🧱"_s;
};

} // namespace

Q_DECLARE_METATYPE(Choices)

namespace {

// Answers the wizard as a user would, or closes it when `choices` is empty.
void answer_wizard(Seam& seam, const std::optional<Choices>& choices)
{
    seam.on_next_dialog([choices](QDialog& d) {
        auto* w = qobject_cast<ui::CreateServerWizard*>(&d);
        if (!w)
            qFatal("the first dialog is not the wizard");
        if (!choices) {
            QTest::mouseClick(test::child<QPushButton>(w, "WizardClose"), Qt::LeftButton);
            return w->result();
        }
        QTest::mouseClick(choices->kind == u"vanilla" ? test::child<QPushButton>(w, "KindVanilla")
                                                      : test::child<QPushButton>(w, "KindModpack"),
                          Qt::LeftButton);
        QTest::mouseClick(choices->exposure == u"playit" ? test::child<QPushButton>(w, "ExposurePlayit")
                                                         : test::child<QPushButton>(w, "ExposurePortforward"),
                          Qt::LeftButton);
        test::child<QLineEdit>(w, "ServerName")->setText(choices->name);
        test::child<QLineEdit>(w, "ServerEmoji")->setText(choices->emoji);
        test::child<QCheckBox>(w, "CrackedMode")->setChecked(choices->cracked);
        test::child<QSpinBox>(w, "RamField")->setValue(choices->ram);
        QTest::mouseClick(test::child<QPushButton>(w, "BtnCreate"), Qt::LeftButton);
        return w->result();
    });
}

// What the installation dialog showed.
struct Watched {
    QList<int> bar_values; // every value the bar took, in order
    QString label;
    QStringList log;
    bool close_enabled = false;
    int bar = -1;
};

// Lets the installation dialog run to its end, notes what it shows, then clicks Close.
void watch_installation(Seam& seam, Watched& out)
{
    seam.on_next_dialog([&out](QDialog& d) {
        auto* dialog = qobject_cast<InstallProgressDialog*>(&d);
        if (!dialog)
            qFatal("the dialog is not the installation dialog");
        // The reports are queued: none has reached the dialog before its exec().
        QObject::connect(test::child<QProgressBar>(dialog, "InstallBar"), &QProgressBar::valueChanged, dialog,
                         [&out](int v) { out.bar_values << v; });
        if (!QTest::qWaitFor([&] { return dialog->installation_ended(); }, 60000))
            qFatal("the installation did not end");
        out.label = test::child<QLabel>(dialog, "InstallStep")->text();
        out.log = test::child<QTextEdit>(dialog, "InstallLog")->toPlainText().split(QLatin1Char('\n'));
        out.close_enabled = test::child<QPushButton>(dialog, "InstallClose")->isEnabled();
        out.bar = test::child<QProgressBar>(dialog, "InstallBar")->value();
        QTest::mouseClick(test::child<QPushButton>(dialog, "InstallClose"), Qt::LeftButton);
        return dialog->result();
    });
}

const QString GUIDE = u"dialog: Connect friends — Access setup"_s;

// What the access guide was opened with and what it showed.
struct Guided {
    bool opened = false;
    const QWidget* parent = nullptr;
    ui::ExposureParams params;
    int pages = 0;
    bool playit_pages = false;
    QString public_ip; // the port-forwarding pages' public address, once found
    int result = -1;
};

// Walks through the access guide to its last page and finishes it, as a person would.
// On the port-forwarding pages it first waits for the public address.
void walk_guide(Seam& seam, Guided& out)
{
    seam.on_next_dialog([&out](QDialog& d) {
        auto* guide = qobject_cast<ui::ExposureWizard*>(&d);
        if (!guide)
            qFatal("the dialog is not the access guide");
        out.opened = true;
        out.parent = guide->parentWidget();
        out.params = guide->params();
        out.pages = test::child<QStackedWidget>(guide, "GuidePages")->count();
        out.playit_pages = guide->findChild<QPushButton*>(u"PlayitInstall"_s) != nullptr;
        if (test::find<QLabel>(guide, "PublicIp")) {
            (void)QTest::qWaitFor([&] { return test::child<QLabel>(guide, "PublicIp")->text() != u"Detecting..."_s; },
                                  10000);
            out.public_ip = test::child<QLabel>(guide, "PublicIp")->text();
        }
        for (int i = 0; i < out.pages && guide->isVisible(); ++i)
            QTest::mouseClick(test::child<QPushButton>(guide, "BtnCreate"), Qt::LeftButton);
        out.result = guide->result();
        return out.result;
    });
}

QStringList shown_list(const Seam& seam)
{
    QStringList out;
    for (const auto& s : seam.shown())
        out << s.kind + u": "_s + s.title;
    return out;
}

// The ids of the home grid's cards, in grid order.
QStringList card_ids(const ui::MainWindow& w)
{
    QStringList ids;
    for (int i = 0; i < test::child<QGridLayout>(test::child<ui::ServerGrid>(&w, "ServerGrid"), "CardGrid")->count();
         ++i) {
        if (const auto* card = qobject_cast<ui::ServerCard*>(
                test::child<QGridLayout>(test::child<ui::ServerGrid>(&w, "ServerGrid"), "CardGrid")
                    ->itemAt(i)
                    ->widget()))
            ids << json_io::text(card->entry(), "id");
    }
    return ids;
}

// The home grid's only card.
ui::ServerCard* only_card(const ui::MainWindow& w)
{
    const auto* grid = test::child<QGridLayout>(test::child<ui::ServerGrid>(&w, "ServerGrid"), "CardGrid");
    if (grid->count() != 1)
        qFatal("the grid does not hold one card");
    return qobject_cast<ui::ServerCard*>(grid->itemAt(0)->widget());
}

// Whether a card shows its server as not completely installed, with its two actions.
bool shows_incomplete(const ui::ServerCard* card)
{
    const bool label = card->findChild<QLabel*>(u"CardIncomplete"_s) != nullptr;
    const bool finish = card->findChild<QPushButton*>(u"CardFinishInstall"_s) != nullptr;
    const bool remove = card->findChild<QPushButton*>(u"CardDelete"_s) != nullptr;
    if (label != finish || label != remove)
        qFatal("an incomplete card lacks its label or one of its actions");
    return label;
}

using test::ArchiveEntry;

ArchiveEntry file_entry(const QByteArray& name, const QByteArray& data, int mode = 0644)
{
    return {ArchiveEntry::File, name, data, {}, mode};
}

} // namespace

class TestCreationFlow : public QObject {
    Q_OBJECT

    test::HttpFake m_fake;
    QTemporaryDir m_scratch;
    QString m_java_program;
    QString m_public_address; // what the outside world's echo services answer
    std::optional<test::TempHome> m_home;

    // Every route back as the outside world serves it (a test may have changed one).
    void serve()
    {
        const auto world = test::serve_outside_world(m_fake, m_java_program, test::sleeper_copy(u"agent"_s));
        test::apply_env(world);
        m_public_address = world.public_address;
    }

    // The guide was opened over the window with the new entry's values, showed the
    // pages of its access method and was walked through to its end.
    void check_guide(const Guided& guided, const ui::MainWindow& w, const Json& entry)
    {
        QVERIFY(guided.opened);
        QCOMPARE(guided.parent, &w);
        QCOMPARE(guided.params.server_name, json_io::text(entry, "name"));
        QCOMPARE(guided.params.server_dir, json_io::text(entry, "path"));
        const QString exposure = json_io::text(entry, "exposure");
        QCOMPARE(guided.params.exposure, exposure);
        QCOMPARE(guided.params.port, 25565);
        const bool playit = exposure == u"playit";
        QCOMPARE(guided.playit_pages, playit);
        QCOMPARE(guided.pages, playit ? 3 : 2);
        QCOMPARE(guided.public_ip, playit ? QString() : m_public_address + u":25565"_s);
        QCOMPARE(guided.result, int(QDialog::Accepted));
    }

    // server.jar served slowly: `seconds` in all, one byte at a time.
    void slow_server_jar(int seconds)
    {
        const QByteArray jar = http::fetch_body(m_fake.url(u"/data/server.jar"_s));
        test::HttpFake::Body body{jar};
        body.piece = 1;
        body.pause = std::chrono::milliseconds(seconds * 1000 / jar.size() + 1);
        m_fake.body(u"/data/server.jar"_s, body);
    }

    QString make_pack()
    {
        const QString path = m_scratch.filePath(u"Pack's server files.zip"_s);
        test::write_file(
            path,
            test::build_archive(test::ArchiveFormat::Zip,
                                {file_entry("start.sh", "#!/bin/sh\necho pack\n", 0755),
                                 file_entry("variables.txt", "JAVA_ARGS=\"-Xmx4G\"\nJAVA=\"java\"\n"),
                                 file_entry("server.properties", "motd=A pack\n"), file_entry("mods/a.jar", "mod")}));
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        // The runtime's java is never started here; a small program keeps the runtime
        // download to one chunk, so that the bar's values are the same in every build.
        m_java_program = test::sleeper_copy(u"java"_s);
        serve(); // before the first installation: endpoint settings are read once
    }

    void init()
    {
        serve();
        m_home.emplace();
    }

    void cleanup() { m_home.reset(); }

    void creates_a_server_data()
    {
        QTest::addColumn<Choices>("choices");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QList<int>>("bar_values");
        QTest::addColumn<QStringList>("files"); // in the server folder; none: empty

        const QStringList vanilla_files = {u"eula.txt"_s,      u"rcon_password.txt"_s, u"runtime"_s,
                                           u"server.jar"_s,    u"server.properties"_s, u"start_server.sh"_s,
                                           u"stop_server.sh"_s};
        const QStringList pack_files = {u"eula.txt"_s,          u"mods"_s,     u"rcon_password.txt"_s, u"runtime"_s,
                                        u"server.properties"_s, u"start.sh"_s, u"variables.txt"_s};

        Choices vanilla;
        vanilla.exposure = u"portforward"_s;
        vanilla.ram = 6;
        vanilla.cracked = false;
        vanilla.emoji = u"⚔️"_s;
        QTest::addRow("vanilla") << vanilla
                                 << QStringList{u"dialog: Create server"_s, u"dialog: Installing server"_s, GUIDE,
                                                u"information: Created"_s}
                                 << QList<int>{2, 5, 8, 30, 32, 35, 70, 74, 82, 100} << vanilla_files;

        Choices pack;
        pack.kind = u"modpack"_s;
        pack.name = u"Modded"_s;
        pack.ram = 12;
        pack.emoji = QString(); // the wizard gives the default icon
        QTest::addRow("pack with a ZIP") << pack
                                         << QStringList{u"dialog: Create server"_s,
                                                        u"file: Select the Server Pack (.zip)"_s,
                                                        u"dialog: Installing server"_s, GUIDE,
                                                        u"information: Created"_s}
                                         << QList<int>{5, 10, 20, 45, 46, 55, 70, 100} << pack_files;
    }

    // A pack whose start script stops in a folder whose path has a blank, going into
    // such a folder: the creation asks before it makes the entry; No creates nothing,
    // Yes installs all the same.
    void a_folder_with_a_blank_is_asked_about_data()
    {
        QTest::addColumn<bool>("install_anyway");
        QTest::addRow("no") << false;
        QTest::addRow("yes") << true;
    }

    void a_folder_with_a_blank_is_asked_about()
    {
        QFETCH(bool, install_anyway);
        config::set_servers_folder_setting(m_home->path() + u"/My Servers"_s);
        const QString zip = m_scratch.filePath(u"generator pack.zip"_s);
        test::write_file(zip, test::build_archive(test::ArchiveFormat::Zip,
                                                  {file_entry("start.sh",
                                                              "#!/usr/bin/env bash\n"
                                                              "if [[ \"$(pwd)\" == *\" \"* ]]; then\n"
                                                              "  echo \"WARNING! The current location of this script "
                                                              "contains spaces.\"\n"
                                                              "  read -r -p \"Are you sure you want to continue? "
                                                              "(Yes/No): \" WHY\nfi\njava -jar server.jar\n",
                                                              0755),
                                                   file_entry("server.jar", "jar")}));
        Choices pack;
        pack.kind = u"modpack"_s;
        pack.name = u"Spaced"_s;
        Seam seam;
        ui::MainWindow w;
        answer_wizard(seam, pack);
        seam.choose_file_next(zip);
        seam.answer_next(install_anyway ? QMessageBox::Yes : QMessageBox::No);
        Watched watched;
        Guided guided;
        if (install_anyway) {
            watch_installation(seam, watched);
            walk_guide(seam, guided);
        }
        w.open_wizard();

        const auto questions = seam.shown_of(u"question"_s);
        QCOMPARE(questions.size(), 1);
        QCOMPARE(questions[0].title, u"A folder with a blank"_s);
        QVERIFY2(questions[0].text.contains(u"\n\n"_s + m_home->path() + u"/My Servers"_s),
                 qPrintable(questions[0].text));
        QCOMPARE(seam.shown_of(u"dialog"_s).size(), install_anyway ? 3 : 1); // the wizard; the installation, the guide
        QVERIFY(seam.unexpected().isEmpty());
        QCOMPARE(server_manager::list_servers().size(), install_anyway ? size_t(1) : size_t(0));
        // Asked before the entry is made: No leaves no folder, not even among the deleted.
        QCOMPARE(QDir(config::SERVERS_DIR()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
                 install_anyway ? 1 : 0);
        QVERIFY(QDir(config::DELETED_DIR()).isEmpty());
    }

    void creates_a_server()
    {
        QFETCH(Choices, choices);
        QFETCH(QStringList, shown);
        QFETCH(QList<int>, bar_values);
        QFETCH(QStringList, files);
        const bool pack = choices.kind != u"vanilla";
        const QString zip = pack ? make_pack() : QString();

        Seam seam;
        ui::MainWindow w;
        answer_wizard(seam, choices);
        if (pack)
            seam.choose_file_next(zip);
        Watched watched;
        watch_installation(seam, watched);
        Guided guided;
        walk_guide(seam, guided);
        w.open_wizard();

        QCOMPARE(shown_list(seam), shown);
        QVERIFY2(seam.unexpected().isEmpty(), qPrintable(seam.unexpected().join(u", "_s)));
        const auto servers = server_manager::list_servers();
        QCOMPARE(servers.size(), size_t(1));
        const Json& e = servers[0];
        const QString id = json_io::text(e, "id");
        const QString dir = json_io::text(e, "path");

        // The entry: the wizard's values over the catalogue's defaults.
        QCOMPARE(json_io::text(e, "name"), choices.name);
        QCOMPARE(json_io::text(e, "kind"), choices.kind);
        QCOMPARE(json_io::text(e, "exposure"), choices.exposure);
        QCOMPARE(e["allow_non_premium"], Json(choices.cracked));
        QCOMPARE(e["ram_gb"], Json(choices.ram));
        QCOMPARE(json_io::text(e, "emoji"), choices.emoji.isEmpty() ? u"🧱"_s : choices.emoji);
        QCOMPARE(e["port"], Json(25565));
        QCOMPARE(e["rcon_port"], Json(25575));
        QCOMPARE(id.size(), 10);
        QCOMPARE(dir, QDir(config::SERVERS_DIR()).filePath(id));
        check_guide(guided, w, e);

        const auto created = seam.shown_of(u"information"_s).last();
        QCOMPARE(created.text, u"Server '%1' created successfully. 🎉"_s.arg(choices.name));
        if (pack) {
            QCOMPARE(seam.shown_of(u"file"_s).first().text, u"Zip files (*.zip)"_s);
        }

        QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), files);
        QCOMPARE(card_ids(w), QStringList{id});
        QCOMPARE(test::child<QStackedLayout>(&w, "PageStack")->currentIndex(), 0);
        // Installed: no mark left in the entry, and a normal card.
        QVERIFY(!json_io::has(e, "install_incomplete"));
        QVERIFY(!shows_incomplete(only_card(w)));
        // The card says what was installed.
        QCOMPARE(test::child<QLabel>(only_card(w), "CardKind")->text(), pack ? u"modpack"_s : u"⚡ Vanilla 1.21.4"_s);

        QCOMPARE(watched.bar_values, bar_values);
        QCOMPARE(watched.label, u"Installation complete"_s);
        QVERIFY(watched.close_enabled);
        const QString java = server_folder::find_java_exe(dir).value_or(u"<no java>"_s);
        const QString record =
            pack
                ? u"{'zip': \"%1\", 'java': '%2'}"_s.arg(zip, java)
                : u"{'mc_version': '1.21.4', 'java_exe': '%1', 'server_jar': '%2'}"_s.arg(java, dir + u"/server.jar"_s);
        QCOMPARE(watched.log.mid(watched.log.size() - 3),
                 (QStringList{QString(), u"OK: installation complete"_s, record}));
        // One log line per change of detail: a download's chunk reports share theirs,
        // and only the bar follows them.
        QVERIFY2(watched.log.first().startsWith(pack ? u"[zip] "_s : u"[manifest] "_s),
                 qPrintable(watched.log.first()));
        const QStringList progress_lines = watched.log.mid(0, watched.log.size() - 3);
        for (qsizetype i = 1; i < progress_lines.size(); ++i)
            QVERIFY2(progress_lines[i] != progress_lines[i - 1], qPrintable(progress_lines[i]));
        QVERIFY(progress_lines.size() <= bar_values.size());
        QVERIFY(progress_lines.size() >= bar_values.size() - 1);
    }

    void failed_or_cancelled_creation_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("told"); // a part of the last message
        const QString wizard = u"dialog: Create server"_s;
        const QString file = u"file: Select the Server Pack (.zip)"_s;
        const QString installing = u"dialog: Installing server"_s;
        const QString failed = u"critical: Installation failed"_s;
        QTest::addRow("server.jar answers 404")
            << "vanilla"
            << "404" << QStringList{wizard, installing, failed} << "/data/server.jar";
        QTest::addRow("pack archive that is no ZIP")
            << "modpack"
            << "not a zip" << QStringList{wizard, file, installing, failed} << "no ZIP.zip";
        QTest::addRow("ZIP choice cancelled") << "modpack"
                                              << "cancel" << QStringList{wizard, file, u"information: Modpack"_s}
                                              << "No ZIP selected: the server has not been created.";
    }

    // One message says what failed, and neither the access guide nor the success box
    // follows. A cancelled ZIP choice leaves nothing behind; a failed installation
    // leaves its entry marked incomplete, whose card says so, also after a restart, and
    // offers its two actions instead of the server's page.
    void failed_or_cancelled_creation()
    {
        QFETCH(QString, kind);
        QFETCH(QString, fault);
        QFETCH(QStringList, shown);
        QFETCH(QString, told);
        Choices choices;
        choices.kind = kind;
        if (fault == u"404")
            m_fake.remove(u"/data/server.jar"_s);
        Seam seam;
        ui::MainWindow w;
        answer_wizard(seam, choices);
        if (fault == u"not a zip") {
            const QString broken = m_scratch.filePath(u"no ZIP.zip"_s);
            test::write_file(broken, "not an archive");
            seam.choose_file_next(broken);
        } else if (fault == u"cancel") {
            seam.choose_file_next(QString());
        }
        Watched watched;
        if (fault != u"cancel")
            watch_installation(seam, watched);
        w.open_wizard();

        QCOMPARE(shown_list(seam), shown);
        QVERIFY2(seam.unexpected().isEmpty(), qPrintable(seam.unexpected().join(u", "_s)));
        const QString message = seam.shown().last().text;
        QVERIFY2(message.contains(told), qPrintable(message));
        QCOMPARE(test::child<QStackedLayout>(&w, "PageStack")->currentIndex(), 0);

        if (fault == u"cancel") {
            QVERIFY(server_manager::list_servers().empty());
            QVERIFY(QDir(config::SERVERS_DIR()).isEmpty());
            QVERIFY(QDir(config::DELETED_DIR()).isEmpty());
            QVERIFY(card_ids(w).isEmpty());
            return;
        }

        // The dialog showed the failure, and the message repeats the installer's words.
        QCOMPARE(watched.label, u"Error"_s);
        QVERIFY(watched.close_enabled);
        QVERIFY2(watched.log.last().startsWith(u"ERROR: "_s), qPrintable(watched.log.last()));
        QVERIFY2(message.contains(watched.log.last().mid(7)), qPrintable(message));
        QVERIFY2(message.contains(choices.name) && message.contains(u"incomplete"_s), qPrintable(message));
        if (fault == u"404")
            QCOMPARE(watched.bar, 35); // where "Descargando server.jar" left it

        const auto servers = server_manager::list_servers();
        QCOMPARE(servers.size(), size_t(1));
        QVERIFY(server_manager::install_incomplete(servers[0]));
        const QString id = json_io::text(servers[0], "id");
        QCOMPARE(card_ids(w), QStringList{id});
        ui::ServerCard* card = only_card(w);
        QVERIFY(shows_incomplete(card));
        QCOMPARE(test::child<QLabel>(card, "CardStatus")->text(), u"⚠ Incomplete"_s);
        // Its page, with a Start that cannot work, is not opened.
        QTest::mouseClick(card, Qt::LeftButton);
        QCOMPARE(test::child<QStackedLayout>(&w, "PageStack")->currentIndex(), 0);
        QVERIFY(!w.page_of(id));

        // The application started again reads the mark from the catalogue.
        ui::MainWindow again;
        QVERIFY(shows_incomplete(only_card(again)));
    }

    void finishing_an_incomplete_server_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("choose_zip"); // when finishing a pack
        QTest::addColumn<QStringList>("shown");
        const QString installing = u"dialog: Installing server"_s;
        const QString file = u"file: Select the Server Pack (.zip)"_s;
        QTest::addRow("vanilla downloads again")
            << "vanilla" << false << QStringList{installing, GUIDE, u"information: Created"_s};
        QTest::addRow("a pack asks for its ZIP again")
            << "modpack" << true << QStringList{file, installing, GUIDE, u"information: Created"_s};
        QTest::addRow("a pack's ZIP choice cancelled") << "modpack" << false << QStringList{file};
    }

    // "Finish installing" on the card of a failed creation runs the installation again;
    // once it ends well the creation ends as a successful one does.
    void finishing_an_incomplete_server()
    {
        QFETCH(QString, kind);
        QFETCH(bool, choose_zip);
        QFETCH(QStringList, shown);
        Choices choices;
        choices.kind = kind;
        const bool pack = kind != u"vanilla";
        Seam seam;
        ui::MainWindow w;
        answer_wizard(seam, choices);
        if (pack) {
            const QString broken = m_scratch.filePath(u"no ZIP.zip"_s);
            test::write_file(broken, "not an archive");
            seam.choose_file_next(broken);
        } else {
            m_fake.remove(u"/data/server.jar"_s);
        }
        Watched failed;
        watch_installation(seam, failed);
        w.open_wizard();
        QCOMPARE(seam.shown().last().title, u"Installation failed"_s);
        QVERIFY(shows_incomplete(only_card(w)));
        serve(); // server.jar is served again

        seam.clear();
        if (pack)
            seam.choose_file_next(choose_zip ? make_pack() : QString());
        const bool installs = !pack || choose_zip;
        Watched watched;
        Guided guided;
        if (installs) {
            watch_installation(seam, watched);
            walk_guide(seam, guided);
        }
        test::child<QPushButton>(only_card(w), "CardFinishInstall")->click();

        QCOMPARE(shown_list(seam), shown);
        QVERIFY2(seam.unexpected().isEmpty(), qPrintable(seam.unexpected().join(u", "_s)));
        const auto servers = server_manager::list_servers();
        QCOMPARE(servers.size(), size_t(1));
        QCOMPARE(server_manager::install_incomplete(servers[0]), !installs);
        QCOMPARE(shows_incomplete(only_card(w)), !installs);
        if (!installs)
            return;
        QCOMPARE(watched.label, u"Installation complete"_s);
        check_guide(guided, w, servers[0]);
        QCOMPARE(seam.shown().last().text, u"Server '%1' created successfully. 🎉"_s.arg(choices.name));
        const QString dir = json_io::text(servers[0], "path");
        QVERIFY(QFileInfo::exists(dir + (pack ? u"/mods/a.jar"_s : u"/server.jar"_s)));
    }

    void closed_wizard_creates_nothing()
    {
        Seam seam;
        ui::MainWindow w;
        answer_wizard(seam, std::nullopt);
        w.open_wizard();

        QCOMPARE(shown_list(seam), QStringList{u"dialog: Create server"_s});
        QVERIFY(seam.unexpected().isEmpty());
        QVERIFY(server_manager::list_servers().empty());
        QVERIFY(QDir(config::SERVERS_DIR()).isEmpty());
        QVERIFY(card_ids(w).isEmpty());
    }

    void unwritable_catalogue_stops_the_flow_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("named"); // what the message names
        QTest::addRow("a file where the servers folder must be") << "servers-file"
                                                                 << "servers";
        QTest::addRow("file-size limit") << "size-limit"
                                         << "servers.json";
    }

    // A critical box with the file system's message, and nothing after it: no
    // installation, no confirmation.
    void unwritable_catalogue_stops_the_flow()
    {
        QFETCH(QString, fault);
        QFETCH(QString, named);
        json_io::write_json(config::DB_PATH(),
                            Json{{"servers", Json::array({Json{{"id", "existing"}, {"name", "Old"}}})}});
        const QByteArray before = test::read_file(config::DB_PATH());
        Seam seam;
        ui::MainWindow w;
        QVERIFY(seam.shown().isEmpty());

        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
        if (fault == u"servers-file") {
            QVERIFY(QDir(config::SERVERS_DIR()).removeRecursively());
            test::write_file(config::SERVERS_DIR(), "not a folder");
        } else {
            rlimit small = old;
            small.rlim_cur = static_cast<rlim_t>(before.size() + 10);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        answer_wizard(seam, Choices{});
        w.open_wizard();
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, old_handler);

        QCOMPARE(shown_list(seam), (QStringList{u"dialog: Create server"_s, u"critical: Error"_s}));
        const QString message = seam.shown_of(u"critical"_s).first().text;
        QVERIFY2(message.contains(QDir(config::APP_DIR()).filePath(named)), qPrintable(message));
        QVERIFY(seam.unexpected().isEmpty());
        QCOMPARE(test::read_file(config::DB_PATH()), before);
        QCOMPARE(card_ids(w), QStringList{u"existing"_s});
    }

    // The entry is saved with its defaults, then the wizard's choices cannot be: the
    // box, no installation, and the card of the entry as first saved.
    void unsaved_choices_stop_the_flow()
    {
        Choices choices; // each choice longer in the file than its default
        choices.exposure = u"portforward"_s;
        choices.cracked = false;
        choices.ram = 24;
        choices.emoji = u"🧱🧱"_s;
        qint64 first_save = 0;
        {
            // The same first save in a home whose path has the same length.
            test::TempHome probe;
            server_manager::create_server_entry(choices.name, choices.kind);
            first_save = QFileInfo(config::DB_PATH()).size();
        }
        Seam seam;
        ui::MainWindow w;
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = static_cast<rlim_t>(first_save + 4); // the second save is 11 bytes longer
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        answer_wizard(seam, choices);
        w.open_wizard();
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, old_handler);

        QCOMPARE(shown_list(seam), (QStringList{u"dialog: Create server"_s, u"critical: Error"_s}));
        const QString message = seam.shown_of(u"critical"_s).first().text;
        QVERIFY2(message.contains(config::DB_PATH()), qPrintable(message));
        const auto servers = server_manager::list_servers();
        QCOMPARE(servers.size(), size_t(1));
        QCOMPARE(json_io::text(servers[0], "exposure"), u"playit"_s);
        QCOMPARE(card_ids(w), QStringList{json_io::text(servers[0], "id")});
    }

    void closing_while_installing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("Escape") << "escape";
        QTest::addRow("title bar") << "window";
    }

    // The dialog closes at once and the flow says the installation was stopped; the
    // installation stops at its next report, and only then is the dialog deleted.
    void closing_while_installing()
    {
        QFETCH(QString, how);
        slow_server_jar(2);
        Seam seam;
        ui::MainWindow w;
        answer_wizard(seam, Choices{});
        QPointer<InstallProgressDialog> dialog;
        QString log;
        seam.on_next_dialog([&](QDialog& d) {
            dialog = qobject_cast<InstallProgressDialog*>(&d);
            QObject::connect(test::child<QTextEdit>(dialog, "InstallLog"), &QTextEdit::textChanged,
                             test::child<QTextEdit>(dialog, "InstallLog"),
                             [&] { log = test::child<QTextEdit>(dialog, "InstallLog")->toPlainText(); });
            // Downloading server.jar, which takes a while.
            if (!QTest::qWaitFor([&] { return test::child<QProgressBar>(dialog, "InstallBar")->value() == 35; }, 30000))
                qFatal("the download did not begin");
            if (how == u"escape")
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                dialog->close();
            return dialog->result();
        });
        w.open_wizard();

        // No guide and no success: the server is incomplete, and its card stays.
        QCOMPARE(shown_list(seam), (QStringList{u"dialog: Create server"_s, u"dialog: Installing server"_s,
                                                u"warning: Installation stopped"_s}));
        const QString told = seam.shown_of(u"warning"_s).front().text;
        QVERIFY2(told.contains(u"was stopped"_s) && told.contains(u"incomplete"_s), qPrintable(told));
        QVERIFY(seam.unexpected().isEmpty());
        const auto servers = server_manager::list_servers();
        QCOMPARE(servers.size(), size_t(1));
        QCOMPARE(card_ids(w), QStringList{json_io::text(servers[0], "id")});
        QVERIFY(server_manager::install_incomplete(servers[0]));
        QVERIFY(shows_incomplete(only_card(w)));

        // Still there, hidden, while its installation winds down.
        QVERIFY(dialog);
        QVERIFY(!dialog->isVisible());
        QVERIFY(!dialog->installation_ended());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog, 30000);
        QVERIFY2(log.endsWith(u"\n\nERROR: "_s + ui::InstallerThread::stopped_text()), qPrintable(log));
        // Stopped before it went on to the server's files.
        const QString dir = json_io::text(servers[0], "path");
        QVERIFY(!QFileInfo::exists(dir + u"/eula.txt"_s));
        QVERIFY(!log.contains(u"[config]"_s));
    }

    void quitting_while_installing_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addRow("dialog closed, then the window") << "close-dialog";
        QTest::addRow("quit while the dialog is open") << "quit";
    }

    // The application, installing from a download that takes a minute, is quit; it ends
    // at once, with its exit code, the installation still running.
    void quitting_while_installing()
    {
        QFETCH(QString, mode);
        slow_server_jar(60);
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"HOME"_s, m_home->path());
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(QStringLiteral(HY_QUIT_HELPER_PATH), {mode});
        QVERIFY(app.waitForStarted());
        // Far below the download's minute: the application did not wait for it.
        const bool ended = app.waitForFinished(30000);
        const QString output = QString::fromUtf8(app.readAll());
        if (!ended) {
            app.kill();
            app.waitForFinished();
        }
        QVERIFY2(ended, qPrintable(u"still running after 30 s:\n"_s + output));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QVERIFY2(app.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains(u"quit with an installation running"_s), qPrintable(output));
    }
};

QTEST_MAIN(TestCreationFlow)
#include "test_creation_flow.moc"
