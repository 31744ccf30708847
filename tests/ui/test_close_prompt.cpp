// Closing the main window: the prompt about servers started in this run, its three
// answers, and no prompt when this run started nothing.

#include "core/launch.h"
#include "core/mc_control.h"
#include "core/runtime.h"
#include "support/fake_server_folder.h"
#include "support/test_support.h"
#include "ui/main_window.h"
#include "ui/message_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTemporaryDir>
#include <QtTest>

using namespace hy;
using runtime::REGISTRY;

namespace {

// Sends the window a close event as the window system would; true when accepted.
bool close_window(ui::MainWindow& w)
{
    QCloseEvent event;
    QApplication::sendEvent(&w, &event);
    return event.isAccepted();
}

} // namespace

class TestClosePrompt : public QObject {
    Q_OBJECT

    QTemporaryDir tmp;
    int n = 0;

private Q_SLOTS:
    void cleanup()
    {
        for (const auto& id : REGISTRY.list_running_ids())
            REGISTRY.stop(id, REGISTRY.get(id)->server_dir);
    }

    void nothing_started_closes_without_a_prompt()
    {
        test::TempHome home;
        // A server left running by an earlier run is not this run's business.
        const auto srv = test::make_fake_server_folder(tmp.filePath(QStringLiteral("earlier")));
        test::FakeServerProcess earlier(srv);
        message_box::Seam seam;
        ui::MainWindow w;
        QVERIFY(close_window(w));
        QVERIFY(seam.shown().isEmpty());
        QVERIFY(launch::find_server_proc(srv.dir));
    }

    void answers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("still_running");
        QTest::addRow("Yes stops them, then closes") << int(QMessageBox::Yes) << true << false;
        QTest::addRow("No closes and leaves them running") << int(QMessageBox::No) << true << true;
        QTest::addRow("Cancel keeps the window") << int(QMessageBox::Cancel) << false << true;
        QTest::addRow("Escape keeps the window") << int(QMessageBox::Escape) << false << true;
    }

    void answers()
    {
        QFETCH(int, answer);
        QFETCH(bool, accepted);
        QFETCH(bool, still_running);
        test::TempHome home;
        const auto a = test::make_fake_server_folder(tmp.filePath(QString::number(++n)));
        const auto b = test::make_fake_server_folder(tmp.filePath(QString::number(++n)));
        REGISTRY.start(QStringLiteral("a"), QStringLiteral("vanilla"), a.dir, 2);
        REGISTRY.start(QStringLiteral("b"), QStringLiteral("vanilla"), b.dir, 2);
        QVERIFY(test::wait_until([&] { return launch::find_server_proc(a.dir) && launch::find_server_proc(b.dir); }));

        message_box::Seam seam;
        seam.answer_next(static_cast<message_box::Button>(answer));
        ui::MainWindow w;
        QCOMPARE(close_window(w), accepted);
        QCOMPARE(seam.shown().size(), qsizetype(1));
        QCOMPARE(seam.shown()[0].kind, QStringLiteral("question"));
        QCOMPARE(seam.shown()[0].title, QStringLiteral("Close"));
        QCOMPARE(seam.shown()[0].text,
                 QStringLiteral("There are servers started from the app. Do you want to stop them before exiting?"));
        QVERIFY(seam.unexpected().isEmpty());
        QCOMPARE(bool(launch::find_server_proc(a.dir)), still_running);
        QCOMPARE(bool(launch::find_server_proc(b.dir)), still_running);
        QCOMPARE(REGISTRY.list_running_ids().isEmpty(), !still_running);
    }

    // A server stopped from its page keeps its row, so the prompt still comes.
    void a_server_stopped_in_this_run_still_prompts()
    {
        test::TempHome home;
        const auto srv = test::make_fake_server_folder(tmp.filePath(QString::number(++n)));
        const auto row = REGISTRY.start(QStringLiteral("s"), QStringLiteral("vanilla"), srv.dir, 2);
        QVERIFY(test::wait_until([&] { return test::port_answers(srv.rcon_port); }));
        mc_control::rcon_command(QStringLiteral("127.0.0.1"), srv.rcon_port, srv.password, QStringLiteral("stop"));
        QVERIFY(test::wait_until([&] { return row->popen->exit_code().has_value(); }));
        QCOMPARE(REGISTRY.list_running_ids(), QStringList{QStringLiteral("s")});

        message_box::Seam seam;
        seam.answer_next(QMessageBox::Yes);
        ui::MainWindow w;
        QVERIFY(close_window(w));
        QCOMPARE(seam.shown_of(QStringLiteral("question")).size(), qsizetype(1));
        QVERIFY(REGISTRY.list_running_ids().isEmpty());
    }
};

QTEST_MAIN(TestClosePrompt)
#include "test_close_prompt.moc"
