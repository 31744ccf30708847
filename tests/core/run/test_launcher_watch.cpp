// What the server page makes of this run's launcher: when there is something to stop,
// and what it says when a start script has ended by itself.

#include "core/run/launcher_watch.h"

#include <QtTest>

using namespace hy;
using server_poll::StatusSnapshot;

// Feeds hand-built status snapshots through the two launcher_watch decisions, so no process,
// server or page is needed. Each row of decisions_data() becomes one run of decisions(), which
// turns the row's plain values into a snapshot and checks the stop offer and the message against
// it.
class TestLauncherWatch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decisions_data()
    {
        QTest::addColumn<int>("java");      // -1: unknown, 0: no Java found, 1: Java runs
        QTest::addColumn<bool>("launched"); // this run started a launcher
        QTest::addColumn<int>("exit");      // -1: the launcher still runs
        QTest::addColumn<bool>("java_seen");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<QString>("error"); // empty: no box
        // Both texts keep %1 open for the row's exit code; a row expects this one when java_seen
        // is false and the other when it is true.
        const QString before = QStringLiteral("The start script ended with exit code %1 before the server started.\n\n"
                                              "Its last lines are in the console.");
        const QString after =
            QStringLiteral("The start script ended with exit code %1.\n\nIts last lines are in the console.");

        QTest::addRow("nothing started, nothing runs") << 0 << false << -1 << false << false << "";
        QTest::addRow("Java started elsewhere") << 1 << false << -1 << false << true << "";
        QTest::addRow("unknown process state") << -1 << false << -1 << false << false << "";
        QTest::addRow("script loops without Java") << 0 << true << -1 << false << true << "";
        QTest::addRow("script and its Java run") << 1 << true << -1 << true << true << "";
        QTest::addRow("script asked and ended with 0") << 0 << true << 0 << false << false << before.arg(0);
        QTest::addRow("script failed at once") << 0 << true << 1 << false << false << before.arg(1);
        // Exit code 0 is silent only because Java was seen: the same code without it, two rows up,
        // expects a message.
        QTest::addRow("orderly stop from the console") << 0 << true << 0 << true << false << "";
        QTest::addRow("server crashed, script failed") << 0 << true << 1 << true << false << after.arg(1);
        // A running Java outweighs the ended script: despite exit code 2, stop stays on offer and
        // no message is due.
        QTest::addRow("script ended, its Java goes on") << 1 << true << 2 << false << true << "";
    }

    void decisions()
    {
        QFETCH(int, java);
        QFETCH(bool, launched);
        QFETCH(int, exit);
        QFETCH(bool, java_seen);
        QFETCH(bool, stop);
        QFETCH(QString, error);
        StatusSnapshot s;
        // The -1 rows leave the field unset, which keeps "unknown" apart from a definite false;
        // java 0 sets false, 1 sets true.
        if (java >= 0)
            s.proc = java == 1;
        if (launched)
            s.launcher_pid = 4242;
        if (exit >= 0)
            s.launcher_exit = exit;
        QCOMPARE(launcher_watch::offers_stop(s), stop);
        // QString equality treats null and empty alike, so a missing text matches the rows' "".
        QCOMPARE(launcher_watch::ended_script_text(s, java_seen).value_or(QString()), error);
    }
};

QTEST_GUILESS_MAIN(TestLauncherWatch)
#include "test_launcher_watch.moc"
