#include "core/base/i18n.h"
#include "core/base/language.h"
#include "core/base/log.h"
#include "core/base/ui_post.h"
#include "core/net/http.h"
#include "core/platform/locale.h"
#include "core/startup/command_line.h"
#include "core/startup/quit_requests.h"
#include "core/startup/saving_resume.h"
#include "core/startup/single_instance.h"
#include "core/startup/stale_files.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QDateTime>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

QStringList arguments_of(int argc, char* argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

} // namespace

int main(int argc, char* argv[])
{
    // What an earlier copy left unfinished is older than this.
    const QDateTime started = QDateTime::currentDateTimeUtc();
    // --version and --help are answered before Qt starts, so that they work without a
    // display.
    const QStringList args = arguments_of(argc, argv);
    if (!hy::command_line::decide(args).run) {
        // The answer is given in the window's language, for which a core application
        // (and no display) is enough; the text is made again once it is installed.
        QCoreApplication core(argc, argv);
        hy::language::init_language();
        std::fputs(hy::command_line::decide(args).output.toLocal8Bit().constData(), stdout);
        return 0;
    }

    QApplication app(argc, argv);
    hy::platform::ensure_utf8_ctype();
    QApplication::setApplicationName(QStringLiteral("Hearthyard"));
    QApplication::setApplicationVersion(QStringLiteral(HY_VERSION));
    // The menu entry's name: Wayland compositors match the window to it (and so to
    // its icon), as X11 desktops do through the window class "Hearthyard".
    QGuiApplication::setDesktopFileName(QStringLiteral(HY_APP_ID));
    // The installed icon, for the title bar and the task switcher.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(HY_APP_ID)));

    // A second start shows the running copy's window and ends before it reads or
    // changes anything.
    hy::SingleInstance instance(hy::SingleInstance::name_for_current_user());
    if (instance.claim() == hy::SingleInstance::Role::Handed)
        return 0;

    // Everything logged from here on, the errors the window does not show included,
    // also goes to the log file that --help names.
    hy::log::install_file_log();
    qCInfo(hy::log::startup).noquote() << "Hearthyard" << HY_VERSION << "started";
    hy::language::init_language();

    // A termination signal, Ctrl+C in a terminal, a log-out or a shutdown quits as
    // closing the window does, rather than ending the process with a backup's saving
    // off. The window system's own quit at the session's end announces itself with
    // aboutToQuit, before it closes the window: nobody answers a prompt then either.
    hy::quit_requests::listen();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { hy::quit_requests::set_requested(true); });

    // A backup that an earlier run could not finish (killed, crashed, the power gone)
    // may have left a server running with its saving off.
    hy::ui_post::run_detached([] { hy::saving_resume::turn_back_on(); });

    // Saves and extractions that a crash interrupted leave full-size temporaries
    // (only the running copy sweeps them). The sweep touches only what is an hour
    // old, so it runs beside the window rather than before it.
    hy::ui_post::run_detached([started] { hy::stale_files::remove_stale_leftovers(started); });

    auto* window = new hy::ui::MainWindow;
    QObject::connect(&instance, &hy::SingleInstance::activation_requested, window,
                     [window] { hy::ui::window_placement::bring_to_front(window); });
    hy::ui::window_placement::show_fitted(window);
    // Every download is HTTPS: without a TLS library none can work, so say so at once
    // rather than with the first installation's failure.
    QTimer::singleShot(0, window, [window] {
        if (!hy::http::tls_available()) {
            hy::message_box::warning(
                window, QStringLiteral("Hearthyard"),
                hy::i18n::tr("main", "Secure connections (TLS) are not available on this computer, so servers, "
                                     "Java and the Playit agent cannot be downloaded.\n\nInstall the system's "
                                     "OpenSSL library (on Debian and Ubuntu: libssl3) and start Hearthyard again."));
        }
    });
    // Servers switched to start with the application, once the window is up.
    QTimer::singleShot(0, window, [window] { window->start_servers_with_app(); });
    const int code = app.exec();
    window->stop_backups(); // a backup under way turns saving back on first
    hy::quit_requests::handled();
    instance.close();

    // Console readers, polls and address lookups are detached threads that may still
    // be running; ending here without destructors means none of them can touch an
    // object that is being torn down.
    std::quick_exit(code);
}
