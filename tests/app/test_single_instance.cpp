// One running copy: a later start of the program hands over to the running copy,
// which brings its window to the front, and ends with 0; a socket left by a copy that
// died does not stop the next start. Every case has its own home, and so its own
// socket name; nothing listens or runs after a case.

#include "core/startup/single_instance.h"
#include "support/test_support.h"
#include "ui/window_placement.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <optional>

using namespace hy;

class TestSingleInstance : public QObject {
    Q_OBJECT

    std::optional<test::TempHome> m_home;

    static QString socket_path() { return QDir(QDir::tempPath()).filePath(SingleInstance::name_for_current_user()); }

    // Starts the program in the current home; returns it running.
    static std::unique_ptr<QProcess> start_program()
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(QStringLiteral(HY_APP_PATH), {});
        if (!p->waitForStarted(5000))
            return nullptr;
        return p;
    }

    // Waits, with the event loop running (the running copy answers from it), for the
    // program to end; its exit code, or -1 when it did not end normally in time.
    static int exit_code_of(QProcess& p)
    {
        QDeadlineTimer deadline(20000);
        while (p.state() != QProcess::NotRunning && !deadline.hasExpired())
            QTest::qWait(20);
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
            return -1;
        }
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // Whether a copy listens on the current home's socket.
    static bool someone_listens()
    {
        QLocalSocket s;
        s.connectToServer(SingleInstance::name_for_current_user());
        return s.waitForConnected(1000);
    }

private Q_SLOTS:
    void init() { m_home.emplace(); }
    void cleanup()
    {
        QVERIFY2(!someone_listens(), "a copy still listens after the case");
        // What a killed copy leaves behind.
        QLocalServer::removeServer(SingleInstance::name_for_current_user());
        QFile::remove(socket_path() + QStringLiteral(".lock"));
        m_home.reset();
    }

    void names_follow_the_home()
    {
        const QString first = SingleInstance::name_for_current_user();
        m_home.emplace();
        QVERIFY(SingleInstance::name_for_current_user() != first);
        QVERIFY(SingleInstance::name_for_current_user().size() < 64);
    }

    // The program started while a copy runs ends with 0 without
    // touching the catalogue, and the running copy's minimised window comes back.
    void second_start_raises_the_first_window_and_exits_0()
    {
        QWidget window;
        window.showMinimized();
        QVERIFY(window.isMinimized());
        SingleInstance first(SingleInstance::name_for_current_user());
        QCOMPARE(first.claim(), SingleInstance::Role::First);
        connect(&first, &SingleInstance::activation_requested, &window,
                [&window] { ui::window_placement::bring_to_front(&window); });
        QSignalSpy asked(&first, &SingleInstance::activation_requested);

        for (int start = 0; start < 2; ++start) {
            auto second = start_program();
            QVERIFY(second);
            QCOMPARE(exit_code_of(*second), 0);
            QTRY_COMPARE(asked.size(), start + 1);
            QVERIFY(!window.isMinimized());
            QVERIFY(window.isVisible());
            window.showMinimized();
        }
        QVERIFY2(!QFileInfo::exists(QDir(m_home->path()).filePath(QStringLiteral(".hearthyard"))),
                 "the second start read the catalogue");
    }

    // A copy killed while it ran leaves its socket file; the next start becomes the
    // running copy all the same, and a start after it hands over to it.
    void socket_of_a_killed_copy_is_replaced()
    {
        auto dead = start_program();
        QVERIFY(dead);
        QTRY_VERIFY_WITH_TIMEOUT(someone_listens(), 20000);
        dead->kill();
        QVERIFY(dead->waitForFinished(5000));
        QVERIFY(QFileInfo::exists(socket_path()));

        SingleInstance next(SingleInstance::name_for_current_user());
        QCOMPARE(next.claim(), SingleInstance::Role::First);
        QSignalSpy asked(&next, &SingleInstance::activation_requested);
        auto later = start_program();
        QVERIFY(later);
        QCOMPARE(exit_code_of(*later), 0);
        QTRY_COMPARE(asked.size(), 1);
    }

    // Two programs started at the same moment: one runs, the other hands over to it.
    void two_starts_at_once_leave_one_copy()
    {
        auto a = start_program();
        auto b = start_program();
        QVERIFY(a && b);
        QTRY_VERIFY_WITH_TIMEOUT(a->state() == QProcess::NotRunning || b->state() == QProcess::NotRunning, 20000);
        QProcess& ended = a->state() == QProcess::NotRunning ? *a : *b;
        QProcess& running = &ended == a.get() ? *b : *a;
        QCOMPARE(ended.exitStatus(), QProcess::NormalExit);
        QCOMPARE(ended.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(someone_listens(), 20000);
        QCOMPARE(running.state(), QProcess::Running);
        running.terminate();
        if (!running.waitForFinished(5000)) {
            running.kill();
            running.waitForFinished(5000);
        }
    }
};

QTEST_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
