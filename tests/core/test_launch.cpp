// Finding and ending server processes, against real processes: copies of a waiting
// program named like Java, started with a server folder among their arguments.

#include "core/launch.h"
#include "support/test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>

using namespace hy;
using test::Child;

class TestLaunch : public QObject {
    Q_OBJECT

    QTemporaryDir tmp;
    QString folder() const { return tmp.filePath(QStringLiteral("servers/a1b2c3d4e5")); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(QDir().mkpath(folder())); }

    void matching_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("arg");
        QTest::addColumn<bool>("found");
        QTest::addRow("java with the folder") << "java" << "FOLDER/server.jar" << true;
        QTest::addRow("other letter case") << "java" << "UPPER/server.jar" << true;
        QTest::addRow("javaw-like name") << "javaw" << "FOLDER/server.jar" << true;
        QTest::addRow("upper-case name") << "JAVA" << "FOLDER/server.jar" << true;
        QTest::addRow("not java") << "sleeper" << "FOLDER/server.jar" << false;
        QTest::addRow("relative path only") << "java" << "server.jar" << false;
        QTest::addRow("another folder") << "java" << "/elsewhere/server.jar" << false;
    }

    void matching()
    {
        QFETCH(QString, exe);
        QFETCH(QString, arg);
        QFETCH(bool, found);
        arg.replace(QStringLiteral("FOLDER"), folder()).replace(QStringLiteral("UPPER"), folder().toUpper());
        Child child(test::sleeper_copy(exe), {QStringLiteral("-Xmx2G"), QStringLiteral("-jar"), arg}, folder());

        const auto proc = launch::find_server_proc(folder());
        QCOMPARE(bool(proc), found);
        if (found) {
            QCOMPARE(qint64(proc->pid()), child.pid());
            QVERIFY(proc->is_running());
        }
    }

    void empty_folder_finds_nothing()
    {
        Child child(test::sleeper_copy(QStringLiteral("java")), {folder()});
        QVERIFY(!launch::find_server_proc(QString()));
    }

    void later_created_process_wins()
    {
        const QString java = test::sleeper_copy(QStringLiteral("java"));
        Child first(java, {folder() + QStringLiteral("/server.jar")});
        QThread::msleep(50); // creation times tick every 10 ms
        Child second(java, {folder() + QStringLiteral("/server.jar")});
        QThread::msleep(50);
        Child third(test::sleeper_copy(QStringLiteral("sleeper")), {folder()});

        auto proc = launch::find_server_proc(folder());
        QVERIFY(proc);
        QCOMPARE(qint64(proc->pid()), second.pid());

        second.end();
        proc = launch::find_server_proc(folder());
        QVERIFY(proc);
        QCOMPARE(qint64(proc->pid()), first.pid());
    }

    void handle_of_ended_process()
    {
        Child child(test::sleeper_copy(QStringLiteral("java")), {folder()});
        auto proc = launch::find_server_proc(folder());
        QVERIFY(proc);
        QVERIFY(proc->rss_bytes().value_or(0) > 0);
        QCOMPARE(proc->cpu_percent().value_or(-1), 0.0); // first reading
        QVERIFY(proc->cpu_percent().value_or(-1) >= 0.0);

        child.end(); // killed and reaped
        QVERIFY(!proc->is_running());
        QVERIFY(!proc->terminate());
        QVERIFY(!proc->cpu_percent());
        QElapsedTimer t;
        t.start();
        launch::terminate_proc(*proc); // default 15 s time-out
        QVERIFY2(t.elapsed() < 1000, "terminate_proc waited for a process that had ended");
    }

    void terminate_ends_a_polite_process()
    {
        Child child(test::sleeper_copy(QStringLiteral("java")), {folder()});
        const auto proc = launch::find_server_proc(folder());
        QVERIFY(proc);
        QElapsedTimer t;
        t.start();
        launch::terminate_proc(*proc, 10.0);
        QVERIFY(t.elapsed() < 5000);
        QVERIFY(child.process().waitForFinished(5000));
        QCOMPARE(child.process().exitStatus(), QProcess::CrashExit); // ended by SIGTERM
        QCOMPARE(child.process().exitCode(), int(SIGTERM));
    }

    void process_ignoring_termination_is_killed_after_the_timeout()
    {
        Child child(test::sleeper_copy(QStringLiteral("java")), {folder()}, {},
                    {QStringLiteral("HY_SLEEPER_IGNORE_TERM=1")});
        QThread::msleep(100); // let it install its handler
        const auto proc = launch::find_server_proc(folder());
        QVERIFY(proc);
        QElapsedTimer t;
        t.start();
        launch::terminate_proc(*proc, 0.4);
        const auto waited = t.elapsed();
        QVERIFY2(waited >= 350 && waited < 3000, qPrintable(QString::number(waited)));
        QVERIFY(child.process().waitForFinished(5000));
        QCOMPARE(child.process().exitCode(), int(SIGKILL));
    }
};

QTEST_GUILESS_MAIN(TestLaunch)
#include "test_launch.moc"
