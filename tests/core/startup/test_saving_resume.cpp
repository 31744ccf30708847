// The start-up's look at the records of saving left off: a running server gets
// "save-on" and a line in its console, a stopped one only loses the record, a server
// that does not take the command keeps it, and a backup under way again is left alone.

#include "core/backup/backup_job.h"
#include "core/backup/saving_off.h"
#include "core/platform/process_table.h"
#include "core/run/server_poll.h"
#include "core/startup/saving_resume.h"
#include "support/fake_server_folder.h"
#include "support/test_support.h"

#include <QtTest>

using namespace hy;
using namespace Qt::StringLiterals;

namespace {

enum class Server { Running, Stopped, Restarted, WrongPassword, BackupUnderWay };

QStringList commands_in(const QString& log)
{
    return QString::fromUtf8(QFile::exists(log) ? test::read_file(log) : QByteArray()).split(u'\n', Qt::SkipEmptyParts);
}

// The console lines the server's page gets from its poll: the page shows them for a
// server this run did not start, which has no captured console.
QStringList console_of(const test::FakeServerFolder& f, const QString& id)
{
    server_poll::PollTarget t;
    t.server_dir = f.dir;
    t.port = f.game_port;
    t.server_id = id;
    return server_poll::poll(t).log;
}

} // namespace

Q_DECLARE_METATYPE(Server)

class TestSavingResume : public QObject {
    Q_OBJECT

    test::TempHome m_home;
    int m_n = 0;

private Q_SLOTS:
    void turn_back_on_data()
    {
        QTest::addColumn<Server>("server");
        QTest::addColumn<bool>("save_on_sent");
        QTest::addColumn<bool>("record_stays");
        QTest::addColumn<QString>("console"); // a part of the line added; empty: none

        QTest::addRow("running: saving back on, and its console says so")
            << Server::Running << true << false << u"Saving has been turned back on."_s;
        QTest::addRow("stopped since: only the record goes") << Server::Stopped << false << false << QString();
        QTest::addRow("started again since, saving on: only the record goes")
            << Server::Restarted << false << false << QString();
        QTest::addRow("the console refuses: the record stays, and the console says so")
            << Server::WrongPassword << false << true << u"it could not be turned back on"_s;
        QTest::addRow("a backup under way again: left to it") << Server::BackupUnderWay << false << true << QString();
    }

    void turn_back_on()
    {
        QFETCH(Server, server);
        QFETCH(bool, save_on_sent);
        QFETCH(bool, record_stays);
        QFETCH(QString, console);

        const auto folder = test::make_fake_server_folder(m_home.path() + u"/srv%1"_s.arg(++m_n));
        const QString id = u"left%1"_s.arg(m_n);
        const QString log = folder.dir + u"/commands.log"_s;
        std::unique_ptr<test::FakeServerProcess> running;
        if (server != Server::Stopped)
            running = std::make_unique<test::FakeServerProcess>(folder, QStringList{u"HY_FAKE_COMMAND_LOG="_s + log});
        if (server == Server::WrongPassword)
            test::write_file(folder.dir + u"/rcon_password.txt"_s, "not-the-password");
        std::unique_ptr<backup_job::Busy> busy;
        if (server == Server::BackupUnderWay)
            busy = backup_job::Busy::try_take(folder.dir);

        // The record names the process the backup saw; a later start is another one.
        saving_off::Marker marker{id, folder.dir, folder.rcon_port, std::nullopt};
        if (running) {
            const auto proc = platform::Process::open(running->pid());
            QVERIFY(proc);
            marker.process_created = proc->creation_time();
            QVERIFY(marker.process_created);
            if (server == Server::Restarted)
                *marker.process_created -= 1;
        }
        saving_off::mark(marker);
        QVERIFY(QFileInfo::exists(saving_off::marker_path(id)));
        const auto outcomes = saving_resume::turn_back_on();

        QCOMPARE(commands_in(log).contains(u"save-on"_s), save_on_sent);
        QCOMPARE(QFileInfo::exists(saving_off::marker_path(id)), record_stays);
        const QStringList notes = console_of(folder, id);
        if (console.isEmpty()) {
            QVERIFY2(notes.isEmpty(), qPrintable(notes.join(u'\n')));
        } else {
            QCOMPARE(notes.size(), qsizetype(1));
            QVERIFY2(notes[0].startsWith(u"[Hearthyard] "_s) && notes[0].contains(console), qPrintable(notes[0]));
        }
        QCOMPARE(outcomes.size(), size_t(server == Server::BackupUnderWay ? 0 : 1));
        saving_off::clear(id);
    }
};

QTEST_GUILESS_MAIN(TestSavingResume)
#include "test_saving_resume.moc"
