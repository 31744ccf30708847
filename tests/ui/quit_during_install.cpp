// Not a test by itself: the application as main() runs it, quit while an installation
// runs; test_creation_flow starts it against a download that takes a minute and checks
// that it ends at once and cleanly. It drives the real modal dialogs (no test seam):
//   hy_quit_during_install close-dialog   Escape on the installation dialog, then the
//                                         window closed as a user would
//   hy_quit_during_install quit           the application told to quit while the
//                                         installation dialog is open
// Prints "quit with an installation running" when an installation was still under
// way as the event loop ended.

#include "core/platform/locale.h"
#include "support/widgets.h"
#include "ui/exposure_wizard.h"
#include "ui/install_progress.h"
#include "ui/main_window.h"
#include "ui/wizard.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

using namespace hy;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::ensure_utf8_ctype();
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("quit");

    auto* window = new ui::MainWindow;
    window->show();

    // Acts on whatever modal dialog is open, as a person would.
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, window, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* wizard = qobject_cast<ui::CreateServerWizard*>(modal)) {
            wizard->_choose_kind(QStringLiteral("vanilla"));
            wizard->_choose_exposure(QStringLiteral("playit"));
            test::child<QLineEdit>(wizard, "ServerName")->setText(QStringLiteral("Quitter"));
            wizard->next();
        } else if (auto* dialog = qobject_cast<ui::InstallProgressDialog*>(modal)) {
            if (test::child<QProgressBar>(dialog, "InstallBar")->value() < 35) // not yet downloading server.jar
                return;
            if (mode == QLatin1String("quit"))
                QCoreApplication::quit();
            else
                QTest::keyClick(dialog, Qt::Key_Escape);
        } else if (auto* guide = qobject_cast<ui::ExposureWizard*>(modal)) {
            test::child<QPushButton>(guide, "GuideCancel")->click();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->accept();
        }
    });
    driver.start(20);
    QTimer::singleShot(0, window, [window] {
        window->open_wizard();
        window->close();
    });
    // A last resort, so that a broken run cannot outlast the test.
    QTimer::singleShot(120000, window, [] { std::_Exit(3); });

    const int code = app.exec();

    bool running = false;
    for (const auto* d : window->findChildren<ui::InstallProgressDialog*>())
        running = running || !d->installation_ended();
    if (running)
        std::puts("quit with an installation running");
    std::fflush(stdout);
    std::quick_exit(code); // as main() ends
}
