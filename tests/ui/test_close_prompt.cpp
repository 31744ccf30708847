// Closing the main window: the prompt about servers started in this run, its three
// answers, and no prompt when this run started nothing.

#include "core/rcon/mc_control.h"
#include "core/run/launch.h"
#include "core/run/runtime.h"
#include "core/run/server_stop.h"
#include "core/server/config.h"
#include "core/startup/quit_requests.h"
#include "support/fake_server_folder.h"
#include "support/test_support.h"
#include "ui/main_window.h"
#include "ui/message_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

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

    QTemporaryDir m_tmp;
    int m_n = 0;

private Q_SLOTS:
    void cleanup()
    {
        for (const auto& id : REGISTRY.list_running_ids())
            server_stop::stop_and_drop(id, REGISTRY.get(id)->server_dir);
    }

    void nothing_started_closes_without_a_prompt()
    {
        test::TempHome home;
        // A server left running by an earlier run is not this run's business.
        const auto srv = test::make_fake_server_folder(m_tmp.filePath(QStringLiteral("earlier")));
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
        const auto a = test::make_fake_server_folder(m_tmp.filePath(QString::number(++m_n)));
        const auto b = test::make_fake_server_folder(m_tmp.filePath(QString::number(++m_n)));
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
        QCOMPARE(seam.shown()[0].buttons,
                 QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
        QCOMPARE(seam.shown()[0].default_button, QMessageBox::Yes);
        QCOMPARE(seam.shown()[0].window.data(), static_cast<QWidget*>(&w));
        QVERIFY(seam.unexpected().isEmpty());
        QCOMPARE(bool(launch::find_server_proc(a.dir)), still_running);
        QCOMPARE(bool(launch::find_server_proc(b.dir)), still_running);
        QCOMPARE(REGISTRY.list_running_ids().isEmpty(), !still_running);
    }

    // The prompt asks only while a server started in this run still runs: one stopped
    // from its page (its row stays) is not asked about.
    void prompt_only_while_one_still_runs_data()
    {
        QTest::addColumn<bool>("stop_first");
        QTest::addColumn<bool>("stop_second");
        QTest::addColumn<bool>("prompt");
        QTest::addRow("both stopped") << true << true << false;
        QTest::addRow("one of two still runs") << true << false << true;
        QTest::addRow("both run") << false << false << true;
    }

    void prompt_only_while_one_still_runs()
    {
        QFETCH(bool, stop_first);
        QFETCH(bool, stop_second);
        QFETCH(bool, prompt);
        test::TempHome home;
        const auto a = test::make_fake_server_folder(m_tmp.filePath(QString::number(++m_n)));
        const auto b = test::make_fake_server_folder(m_tmp.filePath(QString::number(++m_n)));
        const auto row_a = REGISTRY.start(QStringLiteral("a"), QStringLiteral("vanilla"), a.dir, 2);
        const auto row_b = REGISTRY.start(QStringLiteral("b"), QStringLiteral("vanilla"), b.dir, 2);
        QVERIFY(test::wait_until([&] { return test::port_answers(a.rcon_port) && test::port_answers(b.rcon_port); }));
        const auto stop_over_rcon = [](const test::FakeServerFolder& srv, const runtime::RunningServerPtr& row) {
            mc_control::rcon_command(QStringLiteral("127.0.0.1"), srv.rcon_port, srv.password, QStringLiteral("stop"));
            return test::wait_until([&] { return row->popen->exit_code().has_value(); });
        };
        if (stop_first)
            QVERIFY(stop_over_rcon(a, row_a));
        if (stop_second)
            QVERIFY(stop_over_rcon(b, row_b));
        QCOMPARE(REGISTRY.list_running_ids(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

        message_box::Seam seam;
        seam.answer_next(QMessageBox::Yes);
        ui::MainWindow w;
        QVERIFY(close_window(w));
        QCOMPARE(seam.shown_of(QStringLiteral("question")).size(), qsizetype(prompt ? 1 : 0));
        QVERIFY(!launch::find_server_proc(a.dir) && !launch::find_server_proc(b.dir));
    }

    // "Yes" asks each server over RCON to stop, so that it saves its world, before
    // anything is ended; servers without a password are ended as before.
    void yes_stops_over_rcon_first_data()
    {
        QTest::addColumn<bool>("password");
        QTest::addColumn<QString>("last_line");
        QTest::addRow("password known") << true << QStringLiteral("Stopping the server");
        QTest::addRow("no password file") << false << QStringLiteral("Received signal 15");
    }

    void yes_stops_over_rcon_first()
    {
        QFETCH(bool, password);
        QFETCH(QString, last_line);
        test::TempHome home;
        const auto srv = test::make_fake_server_folder(m_tmp.filePath(QString::number(++m_n)));
        config::ensure_dirs();
        json_io::write_json(config::DB_PATH(),
                            json_io::Json{{"servers", json_io::Json::array({{{"id", "s"},
                                                                             {"path", json_io::utf8(srv.dir)},
                                                                             {"rcon_port", srv.rcon_port}}})}});
        const auto row = REGISTRY.start(QStringLiteral("s"), QStringLiteral("vanilla"), srv.dir, 2);
        QVERIFY(test::wait_until([&] { return test::port_answers(srv.rcon_port); }));
        if (!password)
            QVERIFY(QFile::remove(QDir(srv.dir).filePath(QStringLiteral("rcon_password.txt"))));

        message_box::Seam seam;
        seam.answer_next(QMessageBox::Yes);
        ui::MainWindow w;
        QVERIFY(close_window(w));
        QVERIFY(REGISTRY.list_running_ids().isEmpty());
        QVERIFY(test::wait_until([&] { return row->output_ended.load(); }));
        const QStringList lines = row->log.copy();
        const bool signalled = std::any_of(
            lines.begin(), lines.end(), [](const QString& l) { return l.contains(QStringLiteral("Received signal")); });
        QCOMPARE(signalled, !password);
        QVERIFY2(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(last_line); }),
                 qPrintable(lines.join(QLatin1Char('\n'))));
    }

    // A quit the system asked for (log-out, a signal) has nobody to answer: the window
    // closes without asking, and the servers run on, as after "No".
    void a_quit_the_system_asked_for_does_not_ask()
    {
        test::TempHome home;
        const auto a = test::make_fake_server_folder(m_tmp.filePath(QString::number(++m_n)));
        REGISTRY.start(QStringLiteral("a"), QStringLiteral("vanilla"), a.dir, 2);
        QVERIFY(test::wait_until([&] { return bool(launch::find_server_proc(a.dir)); }));

        message_box::Seam seam;
        ui::MainWindow w;
        quit_requests::set_requested(true);
        const bool accepted = close_window(w);
        quit_requests::set_requested(false);
        QVERIFY(accepted);
        QVERIFY(seam.shown().isEmpty());
        QVERIFY(seam.unexpected().isEmpty());
        QVERIFY(launch::find_server_proc(a.dir));
    }
};

QTEST_MAIN(TestClosePrompt)
#include "test_close_prompt.moc"
