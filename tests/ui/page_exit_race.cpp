// Started by test_server_detail: opens the page of catalogue entry "race" (a
// port-forwarded server, so its address lookup starts), starts the server and clicks
// the top-bar button at once, so that a poll, the page's stop and the lookup all run,
// then quits within a few milliseconds, ending as the application's main does.
//   page_exit_race quick|close-no|close-yes <server folder>
// "quick" quits the event loop; "close-no" and "close-yes" close the window and answer
// the exit prompt (with Yes the registry stops the server while the page's stop runs).
// Prints the server's pid. HOME and the address services come from the environment.

#include "core/run/runtime.h"
#include "support/widgets.h"
#include "ui/main_window.h"
#include "ui/message_box.h"

#include <QApplication>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[])
{
    if (argc != 3)
        return 2;
    QApplication app(argc, argv);
    const QString mode = QString::fromLocal8Bit(argv[1]);
    using hy::runtime::REGISTRY;
    const auto row =
        REGISTRY.start(QStringLiteral("race"), QStringLiteral("vanilla"), QString::fromLocal8Bit(argv[2]), 2);
    std::printf("%u\n", row->popen->pid());
    std::fflush(stdout);

    hy::message_box::Seam seam; // the exit prompt is answered, never shown
    seam.answer_next(mode == QLatin1String("close-yes") ? QMessageBox::Yes : QMessageBox::No);

    auto* window = new hy::ui::MainWindow;
    window->show();
    window->open_server(QStringLiteral("race"));
    hy::test::child<QPushButton>(window, "TopPower")->click(); // the Java process runs: this is the stop

    QTimer::singleShot(QRandomGenerator::global()->bounded(40), window, [&] {
        if (mode == QLatin1String("quick"))
            QCoreApplication::quit();
        else
            window->close(); // the last window: the loop ends once it has closed
    });
    const int code = app.exec();
    std::quick_exit(code);
}
