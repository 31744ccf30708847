// The advanced tab of the server page: the backup list, backups, restores (round trip,
// vanished and unreadable archives), regeneration of each dimension, deletion of the
// server, the refusals while its Java process runs and the questions answered No, and
// the server held from the question to the end (no restart after a crash meanwhile, and
// nothing moved when it was started while the question was open).

#include "core/archive/archive.h"
#include "core/backup/backup_schedule.h"
#include "core/backup/world_hold.h"
#include "core/health/health_monitor.h"
#include "core/run/runtime.h"
#include "core/run/server_start.h"
#include "core/run/server_stop.h"
#include "core/server/config.h"
#include "core/server/server_manager.h"
#include "fakes/handmade_zip.h"
#include "server_page_fixture.h"
#include "support/seam_boxes.h"
#include "support/widgets.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/server_detail.h"
#include "ui/server_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedLayout>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace hy;
using namespace Qt::Literals::StringLiterals;
using json_io::Json;
using message_box::Seam;
using message_box::Shown;
using ui::ServerDetail;

using test::boxes;

namespace {

const QString kNoSizes = u"Overworld: —   |   Nether: —"_s;
const QString kSmallSizes = u"Overworld: 0.00 GB   |   Nether: 0.00 GB"_s; // filled, a few KB

// A world as the game leaves it: level data, overworld regions, the nether, player
// data and an empty folder.
void make_world(const test::FakeServerFolder& srv)
{
    const QString w = srv.dir + u"/world"_s;
    test::write_file(w + u"/level.dat"_s, QByteArray(3000, 'L'));
    test::write_file(w + u"/region/r.0.0.mca"_s, QByteArray(20000, '\0') + "chunk");
    test::write_file(w + u"/DIM-1/region/r.0.0.mca"_s, "nether");
    test::write_file(w + u"/playerdata/0f00.dat"_s, "player");
    QVERIFY(QDir().mkpath(w + u"/datapacks"_s));
}

QString world_of(const test::FakeServerFolder& srv) { return srv.dir + u"/world"_s; }

QStringList entries(const QString& dir) { return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

struct Row {
    QString label;
    QString path; // Qt::UserRole
};

QList<Row> rows_of(const QListWidget* list)
{
    QList<Row> rows;
    for (int i = 0; i < list->count(); ++i)
        rows.append({list->item(i)->text(), list->item(i)->data(Qt::UserRole).toString()});
    return rows;
}

void set_mtime(const QString& path, const QDateTime& when)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
}

// The page's buttons by action, for the tables.
QPushButton* button_for(ServerDetail& page, const QString& action)
{
    if (action == u"backup"_s)
        return test::child<QPushButton>(&page, "BtnBackup");
    if (action == u"restore"_s)
        return test::nth<QPushButton>(&page, "WarnBtn", 2);
    if (action == u"overworld"_s)
        return test::nth<QPushButton>(&page, "WarnBtn", 0);
    if (action == u"nether"_s)
        return test::nth<QPushButton>(&page, "WarnBtn", 1);
    return test::child<QPushButton>(&page, "DangerBtn");
}

// The servers a test started through the application: stopped and forgotten at the end,
// and the health monitor's timing put back.
struct StartedServers {
    ~StartedServers()
    {
        for (const QString& id : runtime::REGISTRY.list_running_ids())
            server_stop::stop_and_drop(id, runtime::REGISTRY.get(id)->server_dir);
        health_monitor::HEALTH().set_timing({});
    }
};

} // namespace

class TestWorldTab : public QObject {
    Q_OBJECT

    std::optional<test::PageHome> m_home;

private Q_SLOTS:
    void init() { m_home.emplace(); }
    void cleanup() { m_home.reset(); }

    // A server that never ran: no world, no backups.
    void a_new_server()
    {
        m_home->add_server(u"n"_s);
        Seam seam;
        ServerDetail page(u"n"_s);
        QCOMPARE(test::child<QLabel>(&page, "WorldSize")->text(), kNoSizes);
        QCOMPARE(test::child<QListWidget>(&page, "BackupList")->count(), 1);
        QCOMPARE(test::child<QListWidget>(&page, "BackupList")->item(0)->text(), u"(No backups yet)"_s);
        QVERIFY(!test::child<QListWidget>(&page, "BackupList")->item(0)->data(Qt::UserRole).isValid());

        test::nth<QPushButton>(&page, "WarnBtn", 2)->click(); // nothing selected yet
        test::child<QListWidget>(&page, "BackupList")->setCurrentRow(0);
        test::nth<QPushButton>(&page, "WarnBtn", 2)->click(); // the placeholder: nothing at all
        test::child<QPushButton>(&page, "BtnBackup")->click();
        QVERIFY(test::settled(page));
        test::nth<QPushButton>(&page, "WarnBtn", 0)->click();
        test::nth<QPushButton>(&page, "WarnBtn", 1)->click();
        QCOMPARE(boxes(seam),
                 (QStringList{
                     u"information | Restore | Select a backup from the list."_s,
                     u"information | Backup | The world folder does not exist yet.\nStart the server at least once."_s,
                     u"information | Regenerate | The folder to regenerate (overworld) does not exist yet."_s,
                     u"information | Regenerate | The folder to regenerate (nether) does not exist yet."_s}));
        QCOMPARE(test::child<QLabel>(&page, "WorldSize")->text(), kNoSizes);
    }

    // Backup, then restore it over a changed world: the world comes back as it was and
    // the changed one waits in deleted/.
    void backup_and_restore_round_trip()
    {
        const auto srv = m_home->add_server(u"r"_s);
        make_world(srv);
        const QString older = srv.dir + u"/backups/world-backup-20200101-000000.zip"_s;
        test::write_file(older, "an older archive");
        set_mtime(older, QDateTime::currentDateTime().addDays(-30));
        const test::Tree original = test::tree_of(world_of(srv));
        Seam seam;
        ServerDetail page(u"r"_s);
        QCOMPARE(test::child<QListWidget>(&page, "BackupList")->count(), 1);

        test::child<QPushButton>(&page, "BtnBackup")->click();
        QVERIFY(test::settled(page));
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(seam.shown().size(), 1);
        const QStringList text = seam.shown()[0].text.split(u'\n');
        QCOMPARE(seam.shown()[0].kind, u"information"_s);
        QCOMPARE(seam.shown()[0].title, u"Backup"_s);
        QCOMPARE(text.size(), 2);
        QCOMPARE(text[0], u"✅ Backup created:"_s);
        const QString archive = text[1];
        QCOMPARE(QFileInfo(archive).absolutePath(), QDir::toNativeSeparators(srv.dir + u"/backups"_s));
        QVERIFY2(
            QRegularExpression(u"^world-backup-\\d{8}-\\d{6}\\.zip$"_s).match(QFileInfo(archive).fileName()).hasMatch(),
            qPrintable(archive));
        const auto rows = rows_of(test::child<QListWidget>(&page, "BackupList"));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].path, archive);
        QVERIFY(rows[0].label.endsWith(u"  —  "_s + QFileInfo(archive).fileName()));
        QCOMPARE(rows[1].path, QDir::toNativeSeparators(older));
        QCOMPARE(test::child<QLabel>(&page, "WorldSize")->text(), kNoSizes); // not filled by a backup

        test::write_file(world_of(srv) + u"/level.dat"_s, "changed");
        test::write_file(world_of(srv) + u"/region/r.9.9.mca"_s, "new region");
        const test::Tree changed = test::tree_of(world_of(srv));
        seam.clear();
        seam.answer_next(QMessageBox::Yes);
        test::child<QListWidget>(&page, "BackupList")->setCurrentRow(0);
        test::nth<QPushButton>(&page, "WarnBtn", 2)->click();

        QCOMPARE(boxes(seam),
                 (QStringList{
                     u"question | ⚠️ Restore backup | Restore this backup?\n\n%1\n\n"
                     u"The current world will be moved to the 'deleted' folder."_s.arg(QFileInfo(archive).fileName()),
                     u"information | Restore | ✅ Backup restored. You can now start the server."_s}));
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(test::tree_of(world_of(srv)), original);
        const QStringList moved = entries(srv.dir + u"/deleted"_s);
        QCOMPARE(moved.size(), 1);
        QVERIFY(moved[0].startsWith(u"world_"_s));
        QCOMPARE(test::tree_of(srv.dir + u"/deleted/"_s + moved[0]), changed);
        QCOMPARE(test::child<QLabel>(&page, "WorldSize")->text(), kSmallSizes);
    }

    void restore_of_a_vanished_archive()
    {
        const auto srv = m_home->add_server(u"v"_s);
        make_world(srv);
        const QString archive = srv.dir + u"/backups/world-backup-20240101-120000.zip"_s;
        test::write_file(archive, "soon gone");
        Seam seam;
        ServerDetail page(u"v"_s);
        QCOMPARE(test::child<QListWidget>(&page, "BackupList")->count(), 1);
        QVERIFY(QFile::remove(archive));
        const test::Tree before = test::tree_of(srv.dir);

        test::child<QListWidget>(&page, "BackupList")->setCurrentRow(0);
        test::nth<QPushButton>(&page, "WarnBtn", 2)->click();
        QCOMPARE(boxes(seam), QStringList{u"warning | Restore | That backup no longer exists."_s});
        QCOMPARE(test::child<QListWidget>(&page, "BackupList")->count(), 1);
        QCOMPARE(test::child<QListWidget>(&page, "BackupList")->item(0)->text(), u"(No backups yet)"_s);
        QCOMPARE(test::tree_of(srv.dir), before);
    }

    // An archive that cannot be read, or whose entry is damaged, is found out before
    // the world is moved aside.
    void restore_of_an_unreadable_archive_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addRow("not an archive") << QByteArray(4000, 'z');
        QTest::addRow("a damaged entry") << test::damaged_zips().at(1).bytes;
    }

    void restore_of_an_unreadable_archive()
    {
        QFETCH(QByteArray, archive);
        const auto srv = m_home->add_server(u"x"_s);
        make_world(srv);
        test::write_file(srv.dir + u"/backups/world-backup-20240101-120000.zip"_s, archive);
        const test::Tree before = test::tree_of(srv.dir);
        Seam seam;
        ServerDetail page(u"x"_s);
        seam.answer_next(QMessageBox::Yes);
        test::child<QListWidget>(&page, "BackupList")->setCurrentRow(0);
        test::nth<QPushButton>(&page, "WarnBtn", 2)->click();

        QCOMPARE(seam.shown().size(), 2);
        QCOMPARE(seam.shown()[1].kind, u"critical"_s);
        QCOMPARE(seam.shown()[1].title, u"Restore"_s);
        QVERIFY(!seam.shown()[1].text.isEmpty());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(test::tree_of(srv.dir), before);
        QCOMPARE(test::child<QLabel>(&page, "WorldSize")->text(), kNoSizes);
    }

    void regeneration_data()
    {
        QTest::addColumn<QString>("dimension");
        QTest::addColumn<QString>("folder"); // below world
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("title");
        QTest::addRow("overworld") << u"overworld"_s << u"region"_s << u"overworld"_s << u"Overworld"_s;
        QTest::addRow("nether") << u"nether"_s << u"DIM-1"_s << u"nether"_s << u"Nether"_s;
    }

    void regeneration()
    {
        QFETCH(QString, dimension);
        QFETCH(QString, folder);
        QFETCH(QString, label);
        QFETCH(QString, title);
        const auto srv = m_home->add_server(u"g"_s);
        make_world(srv);
        const test::Tree world = test::tree_of(world_of(srv));
        Seam seam;
        ServerDetail page(u"g"_s);
        seam.answer_next(QMessageBox::Yes);
        button_for(page, dimension)->click();
        QVERIFY(test::settled(page));

        QCOMPARE(boxes(seam),
                 (QStringList{u"question | ⚠️ Confirm regeneration | Are you sure you want to regenerate %1?\n\n"
                              u"This action will DELETE the current %1 world.\n"
                              u"It will be moved to a backup folder before deleting."_s.arg(label),
                              u"information | Regenerate | ✅ %1 regenerated.\n"
                              u"It will be recreated when the server starts again."_s.arg(title)}));
        test::Tree kept, gone;
        for (auto it = world.cbegin(); it != world.cend(); ++it) {
            if (it.key() == folder || it.key().startsWith(folder + u'/'))
                gone.insert(it.key().mid(folder.size() + 1), it.value());
            else
                kept.insert(it.key(), it.value());
        }
        gone.remove(QString()); // the folder itself
        QCOMPARE(test::tree_of(world_of(srv)), kept);
        const QStringList moved = entries(srv.dir + u"/deleted"_s);
        QCOMPARE(moved.size(), 1);
        QVERIFY(moved[0].startsWith(folder + u'_'));
        QCOMPARE(test::tree_of(srv.dir + u"/deleted/"_s + moved[0]), gone);
        QCOMPARE(test::child<QLabel>(&page, "WorldSize")->text(), kSmallSizes);
    }

    void deletion()
    {
        const auto srv = m_home->add_server(u"d"_s);
        m_home->add_server(u"other"_s);
        make_world(srv);
        const test::Tree files = test::tree_of(srv.dir);
        Seam seam;
        ServerDetail page(u"d"_s);
        seam.answer_next(QMessageBox::Yes);
        test::child<QPushButton>(&page, "DangerBtn")->click();

        QCOMPARE(boxes(seam),
                 (QStringList{u"question | ⚠️ Delete server | Delete this server?\n\nIts files will be moved to a "
                              u"'deleted' folder\nso you can recover it if you change your mind."_s,
                              u"information | Delete | ✅ Server deleted (moved to deleted folder).\n"
                              u"Go back to refresh the list."_s}));
        QVERIFY(m_home->stored(u"d"_s).is_null());
        QVERIFY(!m_home->stored(u"other"_s).is_null());
        QVERIFY(!QFileInfo::exists(srv.dir));
        const QStringList moved = entries(config::DELETED_DIR());
        QCOMPARE(moved.size(), 1);
        QVERIFY(moved[0].startsWith(u"d_"_s));
        QCOMPARE(test::tree_of(QDir(config::DELETED_DIR()).filePath(moved[0])), files);
    }

    // Deleting from the page ends on the refreshed home grid, without the page.
    void deletion_goes_back_to_the_list()
    {
        m_home->add_server(u"d"_s);
        m_home->add_server(u"other"_s);
        Seam seam;
        ui::MainWindow w;
        w.open_server(u"d"_s);
        auto* page = w.page_of(u"d"_s);
        QVERIFY(page);
        QPointer<ServerDetail> watched(page);
        seam.answer_next(QMessageBox::Yes);
        test::child<QPushButton>(page, "DangerBtn")->click();

        QCOMPARE(test::child<QStackedLayout>(&w, "PageStack")->currentIndex(), 0);
        QVERIFY(!w.page_of(u"d"_s));
        QVERIFY(!test::child<QPushButton>(&w, "TopPower")->isVisible());
        QTRY_VERIFY(!watched);
        QStringList names;
        for (const auto* card : test::child<ui::ServerGrid>(&w, "ServerGrid")->findChildren<ui::ServerCard*>())
            names << json_io::text(card->entry(), "id");
        QCOMPARE(names, QStringList{u"other"_s});
        QVERIFY(seam.unexpected().isEmpty());
        // Every box of the page sits in the window's tree, so the dark theme reaches it.
        QCOMPARE(seam.shown().size(), 2);
        for (const Shown& box : seam.shown())
            QCOMPARE(box.window.data(), static_cast<QWidget*>(&w));
    }

    // A page still open on a server that has gone from the catalogue (deleted behind its
    // back): every action says so and changes nothing, on disk or in the catalogue.
    void actions_on_a_deleted_server_data()
    {
        QTest::addColumn<QString>("action");
        for (const char* action :
             {"whitelist", "ram", "cracked", "switch", "op", "backup", "overworld", "delete", "start"})
            QTest::addRow("%s", action) << QString::fromLatin1(action);
    }

    void actions_on_a_deleted_server()
    {
        QFETCH(QString, action);
        const auto srv = m_home->add_server(u"g"_s);
        m_home->add_server(u"other"_s);
        Seam seam;
        ServerDetail page(u"g"_s);
        const bool cracked = test::child<QCheckBox>(&page, "CrackedMode")->isChecked();
        const bool whitelist = test::child<QCheckBox>(&page, "WhitelistSwitch")->isChecked();
        server_manager::delete_server(u"g"_s, true);
        const QByteArray catalogue = test::read_file(config::DB_PATH());

        test::child<QLineEdit>(&page, "WhitelistName")->setText(u"Alex"_s);
        test::child<QLineEdit>(&page, "OpName")->setText(u"Alex"_s);
        test::child<QLineEdit>(&page, "RamField")->setText(u"6"_s);
        if (action == u"whitelist"_s)
            test::child<QPushButton>(&page, "WhitelistAdd")->click();
        else if (action == u"ram"_s)
            test::child<QPushButton>(&page, "SaveRam")->click();
        else if (action == u"cracked"_s)
            test::child<QCheckBox>(&page, "CrackedMode")->click();
        else if (action == u"switch"_s)
            test::child<QCheckBox>(&page, "WhitelistSwitch")->click();
        else if (action == u"op"_s)
            test::child<QPushButton>(&page, "GrantOp")->click();
        else if (action == u"start"_s)
            page.power_clicked();
        else
            button_for(page, action)->click();
        QVERIFY(test::settled(page));

        QCOMPARE(seam.shown().size(), 1);
        QCOMPARE(seam.shown()[0].kind, u"critical"_s);
        QCOMPARE(seam.shown()[0].title, u"Error"_s);
        QVERIFY2(seam.shown()[0].text.contains(u"deleted"_s), qPrintable(seam.shown()[0].text));
        QVERIFY(!QFileInfo::exists(srv.dir));
        QCOMPARE(test::read_file(config::DB_PATH()), catalogue);
        QCOMPARE(test::child<QCheckBox>(&page, "CrackedMode")->isChecked(), cracked);
        QCOMPARE(test::child<QCheckBox>(&page, "WhitelistSwitch")->isChecked(), whitelist);
        QVERIFY(runtime::REGISTRY.list_running_ids().isEmpty());
    }

    // A backups folder that cannot be made says which and why.
    void backups_folder_that_cannot_be_made()
    {
        const auto srv = m_home->add_server(u"b"_s);
        make_world(srv);
        test::write_file(srv.dir + u"/backups"_s, "a file in the way");
        Seam seam;
        ServerDetail page(u"b"_s);
        test::child<QPushButton>(&page, "BtnBackup")->click();
        QVERIFY(test::settled(page));
        QCOMPARE(seam.shown().size(), 1);
        QCOMPARE(seam.shown()[0].kind, u"critical"_s);
        QCOMPARE(seam.shown()[0].title, u"Backup"_s);
        QVERIFY2(seam.shown()[0].text.contains(QDir::toNativeSeparators(srv.dir + u"/backups"_s)),
                 qPrintable(seam.shown()[0].text));
    }

    // ---- Refusals and answers that change nothing ----------------------------------

    void refused_while_running_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("box");    // title | text
        QTest::addColumn<QString>("reason"); // on a second line; empty: none
        // A running server is backed up through its console; this one has none that
        // answers, so the backup is refused with the reason.
        QTest::addRow("backup") << u"backup"_s << u"Backup | To create a backup, first STOP the server."_s
                                << u"The server's console (RCON) does not answer"_s;
        QTest::addRow("restore") << u"restore"_s << u"Restore | To restore a backup, first STOP the server."_s
                                 << QString();
        QTest::addRow("overworld") << u"overworld"_s << u"Regenerate | To regenerate, first STOP the server."_s
                                   << QString();
        QTest::addRow("nether") << u"nether"_s << u"Regenerate | To regenerate, first STOP the server."_s << QString();
        QTest::addRow("delete") << u"delete"_s << u"Delete | First STOP the server before deleting it."_s << QString();
    }

    void refused_while_running()
    {
        QFETCH(QString, action);
        QFETCH(QString, box);
        QFETCH(QString, reason);
        const auto srv = m_home->add_server(u"s"_s);
        make_world(srv);
        test::write_file(srv.dir + u"/backups/world-backup-20240101-120000.zip"_s, "archive");
        const test::Tree before = test::tree_of(m_home->path());
        Seam seam;
        ServerDetail page(u"s"_s);
        test::child<QListWidget>(&page, "BackupList")->setCurrentRow(0);
        test::Child java(test::sleeper_copy(u"java"_s), {u"-jar"_s, srv.dir + u"/server.jar"_s, u"nogui"_s});
        button_for(page, action)->click();
        QVERIFY(test::settled(page));

        const QStringList shown = boxes(seam);
        QCOMPARE(shown.size(), 1);
        const QStringList text = shown[0].split(u'\n');
        QCOMPARE(text[0], u"warning | "_s + box);
        QCOMPARE(text.size(), reason.isEmpty() ? 1 : 2);
        if (!reason.isEmpty())
            QVERIFY2(text[1].startsWith(reason), qPrintable(text[1]));
        QCOMPARE(test::tree_of(m_home->path()), before);
    }

    void answered_no_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("question");
        QTest::addRow("restore") << u"restore"_s << u"⚠️ Restore backup"_s;
        QTest::addRow("overworld") << u"overworld"_s << u"⚠️ Confirm regeneration"_s;
        QTest::addRow("nether") << u"nether"_s << u"⚠️ Confirm regeneration"_s;
        QTest::addRow("delete") << u"delete"_s << u"⚠️ Delete server"_s;
    }

    void answered_no()
    {
        QFETCH(QString, action);
        QFETCH(QString, question);
        const auto srv = m_home->add_server(u"q"_s);
        make_world(srv);
        Seam seam;
        {
            // A real archive, so that only the answer stops the restore.
            ServerDetail maker(u"q"_s);
            test::child<QPushButton>(&maker, "BtnBackup")->click();
            QVERIFY(test::settled(maker));
        }
        seam.clear();
        const test::Tree before = test::tree_of(m_home->path());
        ServerDetail page(u"q"_s);
        test::child<QListWidget>(&page, "BackupList")->setCurrentRow(0);
        seam.answer_next(QMessageBox::No);
        button_for(page, action)->click();
        QVERIFY(test::settled(page));

        QCOMPARE(seam.shown().size(), 1);
        QCOMPARE(seam.shown()[0].kind, u"question"_s);
        QCOMPARE(seam.shown()[0].title, question);
        // Destructive questions: Enter answers No.
        QCOMPARE(seam.shown()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No));
        QCOMPARE(seam.shown()[0].default_button, QMessageBox::No);
        QCOMPARE(seam.shown()[0].window.data(), static_cast<QWidget*>(&page));
        QCOMPARE(test::tree_of(m_home->path()), before);
        QCOMPARE(test::child<QLabel>(&page, "WorldSize")->text(), kNoSizes);
    }

    // ---- The server held from the question to the end ---------------------------------

    void restart_held_while_the_question_is_open_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("yes");
        QTest::addRow("restore, Yes") << u"restore"_s << true;
        QTest::addRow("restore, No") << u"restore"_s << false;
        QTest::addRow("overworld, Yes") << u"overworld"_s << true;
        QTest::addRow("delete, Yes") << u"delete"_s << true;
    }

    // The server crashed and its restart counts down when the host opens the question.
    // The restart waits for the answer however long it takes, and the page says so.
    // Yes: the world changes under a stopped server, which is then the host's to start.
    // No: the restart follows.
    void restart_held_while_the_question_is_open()
    {
        QFETCH(QString, action);
        QFETCH(bool, yes);
        // An id of its own for each row: the application's monitor remembers earlier crashes.
        static int rows = 0;
        const QString id = u"c%1"_s.arg(++rows);
        const auto srv = m_home->add_server(id, Json{{"restart_on_crash", true}});
        make_world(srv);
        Seam seam;
        {
            ServerDetail maker(id); // a real archive to restore
            test::child<QPushButton>(&maker, "BtnBackup")->click();
            QVERIFY(test::settled(maker));
        }
        seam.clear();
        const StartedServers started;
        health_monitor::Timing timing;
        timing.tick_ms = 100;
        timing.delay_scale = 0.2; // the first restart after 1 s
        health_monitor::HEALTH().set_timing(timing);
        const test::ScopedEnv env({u"HY_FAKE_EXIT_AFTER=0.3"_s, u"HY_FAKE_CRASH_TIMES=1"_s});
        const auto crashed = server_start::start(*server_manager::get_server(id)).row;
        QVERIFY(test::wait_until([&] { return health_monitor::HEALTH().health(id).restart_at_ms.has_value(); }, 15000));

        ServerDetail page(id);
        test::child<QListWidget>(&page, "BackupList")->setCurrentRow(0);
        bool restarted_meanwhile = true;
        QString shown_meanwhile;
        seam.answer_next_with([&] {
            QTest::qWait(2000); // twice the countdown
            restarted_meanwhile = runtime::REGISTRY.get(id) != crashed || runtime::REGISTRY.is_running(id);
            shown_meanwhile = test::child<QLabel>(&page, "HealthRestart")->text();
            return yes ? QMessageBox::Yes : QMessageBox::No;
        });
        button_for(page, action)->click();

        QVERIFY(!restarted_meanwhile);
        QCOMPARE(shown_meanwhile, u"Restart paused while you restore, regenerate or delete"_s);
        QVERIFY(!world_hold::is_held(id));
        if (!yes) {
            QCOMPARE(seam.shown().size(), 1);
            QVERIFY(test::wait_until([&] { return runtime::REGISTRY.is_running(id); }, 15000));
            return;
        }
        QCOMPARE(seam.shown().size(), 2);
        QCOMPARE(seam.shown()[1].kind, u"information"_s);
        QVERIFY2(seam.shown()[1].text.startsWith(u"✅"_s), qPrintable(seam.shown()[1].text));
        QTest::qWait(2000);
        QCOMPARE(runtime::REGISTRY.get(id), crashed);
        QVERIFY(!runtime::REGISTRY.is_running(id));
        QVERIFY(health_monitor::HealthMonitor::restart_text(health_monitor::HEALTH().health(id), 0).isEmpty());
    }

    void found_running_after_the_answer_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("box"); // title | first line
        QTest::addRow("restore") << u"restore"_s << u"Restore | To restore a backup, first STOP the server."_s;
        QTest::addRow("overworld") << u"overworld"_s << u"Regenerate | To regenerate, first STOP the server."_s;
        QTest::addRow("nether") << u"nether"_s << u"Regenerate | To regenerate, first STOP the server."_s;
        QTest::addRow("delete") << u"delete"_s << u"Delete | First STOP the server before deleting it."_s;
    }

    // Started while the question was open (from outside the application, say): the Yes
    // changes nothing, not even a safety copy, and says why.
    void found_running_after_the_answer()
    {
        QFETCH(QString, action);
        QFETCH(QString, box);
        const auto srv = m_home->add_server(u"s"_s);
        make_world(srv);
        Seam seam;
        {
            ServerDetail maker(u"s"_s); // a real archive, so that only the check stops the restore
            test::child<QPushButton>(&maker, "BtnBackup")->click();
            QVERIFY(test::settled(maker));
        }
        seam.clear();
        const test::Tree before = test::tree_of(m_home->path());
        ServerDetail page(u"s"_s);
        test::child<QListWidget>(&page, "BackupList")->setCurrentRow(0);
        std::optional<test::Child> java;
        seam.answer_next_with([&] {
            java.emplace(test::sleeper_copy(u"java"_s), QStringList{u"-jar"_s, srv.dir + u"/server.jar"_s, u"nogui"_s});
            return QMessageBox::Yes;
        });
        button_for(page, action)->click();
        QVERIFY(test::settled(page));

        const QStringList shown = boxes(seam);
        QCOMPARE(shown.size(), 2);
        QVERIFY2(shown[0].startsWith(u"question | "_s), qPrintable(shown[0]));
        QCOMPARE(shown[1],
                 u"warning | "_s + box + u"\nIt was started while the question was open, so nothing was changed."_s);
        QCOMPARE(test::tree_of(m_home->path()), before);
        QVERIFY(!m_home->stored(u"s"_s).is_null());
        QVERIFY(!world_hold::is_held(u"s"_s));
    }

    // ---- Safety copies and the schedule ----------------------------------------------

    void safety_copy_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("wanted");
        QTest::addColumn<QString>("reason"); // in the safety copy's name
        QTest::addRow("restore") << u"restore"_s << true << u"restore"_s;
        QTest::addRow("restore, declined") << u"restore"_s << false << QString();
        QTest::addRow("overworld") << u"overworld"_s << true << u"regen-overworld"_s;
        QTest::addRow("nether, declined") << u"nether"_s << false << QString();
    }

    // The world about to be moved aside is first packed into a backup that says why,
    // unless the user unticks the box in the question.
    void safety_copy()
    {
        QFETCH(QString, action);
        QFETCH(bool, wanted);
        QFETCH(QString, reason);
        const auto srv = m_home->add_server(u"c"_s);
        make_world(srv);
        Seam seam;
        {
            ServerDetail maker(u"c"_s);
            test::child<QPushButton>(&maker, "BtnBackup")->click();
            QVERIFY(test::settled(maker));
        }
        const QStringList before = entries(srv.dir + u"/backups"_s);
        QCOMPARE(before.size(), 1);
        test::write_file(world_of(srv) + u"/level.dat"_s, "the world as it is now");
        const test::Tree current = test::tree_of(world_of(srv));
        seam.clear();
        ServerDetail page(u"c"_s);
        test::child<QListWidget>(&page, "BackupList")->setCurrentRow(0);
        seam.check_next(wanted);
        seam.answer_next(QMessageBox::Yes);
        button_for(page, action)->click();
        QVERIFY(test::settled(page));

        QCOMPARE(seam.shown_of(u"critical"_s).size(), 0);
        QStringList added = entries(srv.dir + u"/backups"_s);
        for (const QString& b : before)
            added.removeAll(b);
        if (!wanted) {
            QCOMPARE(added, QStringList{});
            return;
        }
        QCOMPARE(added.size(), 1);
        QVERIFY2(added[0].endsWith(u"-before-"_s + reason + u".zip"_s), qPrintable(added[0]));
        const auto rows = rows_of(test::child<QListWidget>(&page, "BackupList"));
        QVERIFY(std::any_of(rows.begin(), rows.end(), [&](const Row& r) {
            return r.label.contains(added[0]) && r.label.contains(u"safety copy"_s);
        }));
        // The copy holds the world as it was just before the action.
        QTemporaryDir out;
        archive::extract(srv.dir + u"/backups/"_s + added[0], out.path());
        QCOMPARE(test::tree_of(out.path()), current);
    }

    // A safety copy that cannot be made stops the action before anything moves.
    void failed_safety_copy_changes_nothing()
    {
        const auto srv = m_home->add_server(u"f"_s);
        make_world(srv);
        test::write_file(srv.dir + u"/backups"_s, "a file where the folder should be");
        const test::Tree before = test::tree_of(srv.dir);
        Seam seam;
        ServerDetail page(u"f"_s);
        seam.answer_next(QMessageBox::Yes);
        test::nth<QPushButton>(&page, "WarnBtn", 0)->click();
        QCOMPARE(seam.shown().size(), 2);
        QCOMPARE(seam.shown()[1].kind, u"critical"_s);
        QCOMPARE(seam.shown()[1].title, u"Regenerate"_s);
        QVERIFY(seam.shown()[1].text.startsWith(u"The safety backup failed, so nothing was changed:\n"_s));
        QCOMPARE(test::tree_of(srv.dir), before);
    }

    // The schedule lives in the catalogue entry: set from the tab, read back by a new
    // page, other members of the entry and of the setting kept.
    void schedule_is_stored_in_the_entry()
    {
        m_home->add_server(u"h"_s,
                           Json{{"future_field", "kept"}, {"backup_schedule", {{"mode", "off"}, {"later", 1}}}});
        Seam seam;
        {
            ServerDetail page(u"h"_s);
            QCOMPARE(test::child<QComboBox>(&page, "ScheduleMode")->currentIndex(), 0);
            QVERIFY(!test::child<QCheckBox>(&page, "ScheduleOnlyPlayers")->isEnabled());
            test::child<QComboBox>(&page, "ScheduleMode")->setCurrentIndex(1); // every hour
            test::child<QCheckBox>(&page, "ScheduleOnlyPlayers")->setChecked(true);
            test::child<QSpinBox>(&page, "ScheduleKeep")->setValue(5);
        }
        const Json stored = m_home->stored(u"h"_s);
        QCOMPARE(stored["future_field"].get<std::string>(), std::string("kept"));
        QCOMPARE(stored["backup_schedule"]["later"].get<int>(), 1);
        const auto s = backup_schedule::from_entry(stored);
        QCOMPARE(s.mode, backup_schedule::Schedule::Every);
        QCOMPARE(s.hours, 1);
        QVERIFY(s.only_with_players);
        QCOMPARE(s.keep_last, 5);
        QVERIFY(s.budget_bytes >= backup_schedule::GIB); // taken when it was switched on

        ServerDetail again(u"h"_s);
        QCOMPARE(test::child<QComboBox>(&again, "ScheduleMode")->currentIndex(), 1);
        QVERIFY(test::child<QCheckBox>(&again, "ScheduleOnlyPlayers")->isChecked());
        QCOMPARE(test::child<QSpinBox>(&again, "ScheduleKeep")->value(), 5);
        QVERIFY(seam.unexpected().isEmpty());
        QCOMPARE(seam.shown().size(), 0);
    }

    // With the server running, the button saves the world through its console first
    // and packs it while saving is off.
    void backup_of_a_running_server()
    {
        const auto srv = m_home->add_server(u"l"_s);
        const QString log = srv.dir + u"/commands.log"_s;
        test::FakeServerProcess server(srv, {u"HY_FAKE_COMMAND_LOG="_s + log});
        Seam seam;
        ServerDetail page(u"l"_s);
        test::child<QPushButton>(&page, "BtnBackup")->click();
        QVERIFY(test::settled(page));
        QCOMPARE(seam.shown().size(), 1);
        QCOMPARE(seam.shown()[0].kind, u"information"_s);
        QVERIFY(seam.shown()[0].text.startsWith(u"✅ Backup created:\n"_s));
        // The page's poll sends "list" meanwhile; only the saving commands matter here.
        const QStringList saving = QString::fromUtf8(test::read_file(log))
                                       .split(u'\n', Qt::SkipEmptyParts)
                                       .filter(QRegularExpression(u"^save"_s));
        QCOMPARE(saving, (QStringList{u"save-off"_s, u"save-all flush"_s, u"save-on"_s}));
        QCOMPARE(test::child<QListWidget>(&page, "BackupList")->count(), 1);
        QVERIFY(test::child<QListWidget>(&page, "BackupList")->item(0)->data(Qt::UserRole).isValid());
        QVERIFY(test::child<QLabel>(&page, "LastBackup")->text().startsWith(u"Last backup: "_s));
    }

    // A running server that takes seconds to save holds the backup, never the window:
    // the click returns at once, the button waits with a progress line while the event
    // loop goes on, and a restore asked for meanwhile is refused.
    void backup_of_a_running_server_leaves_the_window_free()
    {
        const auto srv = m_home->add_server(u"w"_s);
        test::FakeServerProcess server(srv, {u"HY_FAKE_SAVE_MS=2000"_s});
        test::write_file(srv.dir + u"/backups/world-backup-20240101-120000.zip"_s, "archive");
        Seam seam;
        ServerDetail page(u"w"_s);
        auto* progress = page.findChild<QLabel*>(u"BackupProgress"_s);
        QVERIFY(progress && progress->isHidden());
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
        ticker.start(20);

        QElapsedTimer click;
        click.start();
        test::child<QPushButton>(&page, "BtnBackup")->click();
        QVERIFY2(click.elapsed() < 1000, "the click waited for the backup");
        QVERIFY(!progress->isHidden());
        QVERIFY(!test::child<QPushButton>(&page, "BtnBackup")->isEnabled());
        QVERIFY(seam.shown().isEmpty());
        test::child<QListWidget>(&page, "BackupList")->setCurrentRow(0);
        seam.answer_next(QMessageBox::Yes);
        test::nth<QPushButton>(&page, "WarnBtn", 2)->click();
        QCOMPARE(boxes(seam).value(0).section(u'\n', 0, 0),
                 u"warning | Restore | To restore a backup, first STOP the server."_s);

        seam.clear();
        QVERIFY(test::settled(page));
        QVERIFY2(ticks > 50, qPrintable(u"the event loop ran %1 times"_s.arg(ticks)));
        QCOMPARE(seam.shown().size(), 1);
        QVERIFY2(seam.shown()[0].text.startsWith(u"✅ Backup created:\n"_s), qPrintable(seam.shown()[0].text));
        QVERIFY(test::child<QPushButton>(&page, "BtnBackup")->isEnabled());
    }
};

QTEST_MAIN(TestWorldTab)
#include "test_world_tab.moc"
