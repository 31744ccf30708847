// The backup of a running server against the fake game server: the order of the
// console commands around the archive, "save-on" on every way out, and the world in
// the archive being the one the flush wrote.

#include "core/backup/backup_job.h"
#include "core/backup/backup_store.h"
#include "core/backup/live_backup.h"
#include "core/backup/saving_off.h"
#include "core/base/error.h"
#include "core/run/runtime.h"
#include "core/run/server_stop.h"
#include "core/server/server_folder.h"
#include "support/fake_server_folder.h"
#include "support/test_support.h"
#include "support/zip_contents.h"

#include <QElapsedTimer>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace hy;
using namespace Qt::StringLiterals;

namespace {

enum class Step { Ok, DiskFull, Quit };

QStringList commands_in(const QString& log)
{
    QStringList out;
    for (const QString& l : QString::fromUtf8(test::read_file(log)).split(u'\n', Qt::SkipEmptyParts))
        out.append(l.trimmed());
    return out;
}

// The file-size limit of the process for the object's life: writes past it fail with
// EFBIG instead of ending the process, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit small = m_old;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

QByteArray noise(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    quint32 x = 2463534242u;
    for (char& c : b) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        c = char(x);
    }
    return b;
}

} // namespace

Q_DECLARE_METATYPE(Step)

class TestLiveBackup : public QObject {
    Q_OBJECT

    test::TempHome m_home; // the saving-off records
    QTemporaryDir m_tmp;
    int m_n = 0;

    struct Running {
        test::FakeServerFolder folder;
        QString id;
        QString log;
        runtime::RunningServerPtr row;
    };

    // A fake server started through the registry, so that its console is captured.
    Running start(const QStringList& env)
    {
        Running r;
        r.folder = test::make_fake_server_folder(m_tmp.filePath(u"s%1"_s.arg(++m_n)));
        r.id = u"live%1"_s.arg(m_n);
        r.log = QDir(r.folder.dir).filePath(u"commands.log"_s);
        test::ScopedEnv scoped(env + QStringList{u"HY_FAKE_COMMAND_LOG="_s + r.log});
        r.row = runtime::REGISTRY.start(r.id, u"vanilla"_s, r.folder.dir, 2);
        if (!test::wait_until([&] { return test::port_answers(r.folder.rcon_port); }))
            qFatal("the fake server did not open RCON");
        // Random bytes do not compress: the archive is as large as the world.
        test::write_file(QDir(r.folder.dir).filePath(u"world/region/r.1.1.mca"_s), noise(256 * 1024));
        return r;
    }

    live_backup::Target target_of(const Running& r, bool with_console)
    {
        live_backup::Target t;
        t.log_file = QDir(r.folder.dir).filePath(u"logs/latest.log"_s);
        t.rcon_port = r.folder.rcon_port;
        t.password = r.folder.password;
        t.server_id = r.id;
        t.server_dir = r.folder.dir;
        if (with_console)
            t.console = std::shared_ptr<const console_capture::LineRing>(r.row, &r.row->log);
        return t;
    }

private Q_SLOTS:
    void cleanup()
    {
        for (const auto& id : runtime::REGISTRY.list_running_ids())
            server_stop::stop_and_drop(id, runtime::REGISTRY.get(id)->server_dir);
    }

    void sequence_data()
    {
        QTest::addColumn<QString>("save_reply"); // the fake's mode; ",log": a latest.log; ",old": before 1.13
        QTest::addColumn<bool>("with_console");  // the captured console; else the log file
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("failure"); // empty: the backup is made

        QTest::addRow("reply says saved") << u"full"_s << false << Step::Ok << QString();
        QTest::addRow("only the console says saved") << u"short"_s << true << Step::Ok << QString();
        QTest::addRow("only the log file says saved") << u"short,log"_s << false << Step::Ok << QString();
        QTest::addRow("no console nor log, reply not enough: time-out")
            << u"short"_s << false << Step::Ok << u"did not finish saving"_s;
        QTest::addRow("save never ends: time-out") << u"never"_s << true << Step::Ok << u"did not finish saving"_s;
        QTest::addRow("disk full during the archive") << u"full"_s << false << Step::DiskFull << u"File too large"_s;
        QTest::addRow("quit during the archive") << u"full"_s << false << Step::Quit << u"cancelled"_s;
        QTest::addRow("before 1.13, the reply says saved") << u"full,old"_s << false << Step::Ok << QString();
        QTest::addRow("before 1.13, only the console says saved") << u"short,old"_s << true << Step::Ok << QString();
        QTest::addRow("the save fails: at once") << u"error"_s << true << Step::Ok << u"could not save its world"_s;
        QTest::addRow("before 1.13, the save fails: at once")
            << u"error,old"_s << true << Step::Ok << u"Saving failed: java.io.IOException"_s;
    }

    void sequence()
    {
        QFETCH(QString, save_reply);
        QFETCH(bool, with_console);
        QFETCH(Step, step);
        QFETCH(QString, failure);

        const bool log_file = save_reply.contains(u",log"_s);
        const bool old_words = save_reply.contains(u",old"_s);
        const Running r = start({u"HY_FAKE_SAVE_REPLY="_s + save_reply.section(u',', 0, 0), u"HY_FAKE_SAVE_MS=300"_s,
                                 u"HY_FAKE_LATEST_LOG="_s + (log_file ? u"1"_s : u"0"_s),
                                 u"HY_FAKE_OLD_SAVE_WORDS="_s + (old_words ? u"1"_s : u"0"_s)});
        const QString world = server_folder::world_paths(r.folder.dir).overworld;
        const QString archive = QDir(m_tmp.path()).filePath(u"a%1/backup.zip"_s.arg(m_n));
        std::atomic<bool> quit{false};
        live_backup::Options options;
        options.save_timeout = std::chrono::milliseconds(1500);
        options.quit = &quit;

        QStringList seen_at_archive;
        bool recorded_at_archive = false;
        bool packed = false;
        QString message;
        QElapsedTimer took;
        took.start();
        try {
            backup_store::write_checked(world, archive, [&](const std::function<void()>& pack) {
                live_backup::run(
                    target_of(r, with_console),
                    [&] {
                        seen_at_archive = commands_in(r.log);
                        recorded_at_archive = QFileInfo::exists(saving_off::marker_path(r.id));
                        if (step == Step::Quit)
                            quit = true; // the request comes while the archive is written
                        if (step == Step::DiskFull) {
                            const FileSizeLimit limit(64 * 1024);
                            pack();
                        } else {
                            pack();
                        }
                        packed = true;
                    },
                    options);
            });
        } catch (const live_backup::Cancelled&) {
            message = u"cancelled"_s;
        } catch (const std::exception& e) {
            message = error_text(e);
        }

        QVERIFY2(failure.isEmpty() ? message.isEmpty() : message.contains(failure), qPrintable(message));
        if (save_reply.startsWith(u"error"_s))
            QVERIFY2(took.elapsed() < 1000, "a failed save waited for the time-out"); // the bound is 1.5 s here
        const QStringList commands = commands_in(r.log);
        QVERIFY(commands.size() >= 3);
        QCOMPARE(commands.first(), u"save-off"_s);
        QCOMPARE(commands[1], u"save-all flush"_s);
        QCOMPARE(commands.last(), u"save-on"_s); // on every way out
        QCOMPARE(commands.count(u"save-on"_s), 1);
        if (packed || step != Step::Ok) {
            QCOMPARE(seen_at_archive, (QStringList{u"save-off"_s, u"save-all flush"_s}));
            QVERIFY(recorded_at_archive); // saving is off: a start after a crash must know
        }
        QVERIFY(!QFileInfo::exists(saving_off::marker_path(r.id))); // saving is on again

        // Only a complete, checked archive ever carries the name; no temporary is left.
        QCOMPARE(QFileInfo::exists(archive), failure.isEmpty());
        QVERIFY(!QFileInfo::exists(archive + u".partial"_s));
        if (failure.isEmpty()) {
            const auto entries = test::read_zip(archive);
            QVERIFY(entries);
            bool marker = false;
            for (const auto& e : *entries) {
                if (e.name == u"save-marker.txt"_s) {
                    QCOMPARE(e.data, QByteArray("save 1\n")); // written by the flush, before the archive
                    marker = true;
                }
            }
            QVERIFY(marker);
        }
    }

    // The whole path as the button and the schedule take it: a running server is found
    // by its folder and backed up live under a name that tells the archive's kind.
    void take_backup_of_a_running_server()
    {
        const Running r = start({u"HY_FAKE_SAVE_REPLY=short"_s});
        backup_job::Server s{r.id, r.folder.dir, r.folder.game_port, r.folder.rcon_port, r.folder.password};
        const QString path = backup_job::take_backup(s, backup_store::Kind::Scheduled);
        QVERIFY(path.endsWith(u"-scheduled.zip"_s));
        QCOMPARE(commands_in(r.log), (QStringList{u"save-off"_s, u"save-all flush"_s, u"save-on"_s}));
        QCOMPARE(backup_store::list_archives(r.folder.dir).size(), 1);

        // Without the password (none given, none in the folder) the running server's
        // world cannot be saved first.
        s.rcon_password.reset();
        QVERIFY(QFile::remove(r.folder.dir + u"/rcon_password.txt"_s));
        const QString refusal = test::failure_of([&] { backup_job::take_backup(s, backup_store::Kind::Manual); });
        QVERIFY2(refusal.contains(u"RCON"_s), qPrintable(refusal));
        QCOMPARE(backup_store::list_archives(r.folder.dir).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestLiveBackup)
#include "test_live_backup.moc"
