#include "core/http.h"
#include "core/i18n.h"
#include "core/platform/locale.h"
#include "ui/main_window.h"
#include "ui/message_box.h"

#include <QApplication>
#include <QTimer>

#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    hy::platform::ensure_utf8_ctype();
    QApplication::setApplicationName(QStringLiteral("Hearthyard"));
    hy::i18n::init_language();

    auto* window = new hy::ui::MainWindow;
    window->show();
    // Every download is HTTPS: without a TLS library none can work, so say so at once
    // rather than with the first installation's failure.
    QTimer::singleShot(0, window, [window] {
        if (!hy::http::tls_available()) {
            hy::message_box::warning(
                window, QStringLiteral("Hearthyard"),
                QStringLiteral("Secure connections (TLS) are not available on this computer, so servers, Java "
                               "and the Playit agent cannot be downloaded.\n\nInstall the system's OpenSSL "
                               "library (on Debian and Ubuntu: libssl3) and start Hearthyard again."));
        }
    });
    // Servers switched to start with the application, once the window is up.
    QTimer::singleShot(0, window, [window] { window->start_servers_with_app(); });
    const int code = app.exec();

    // Console readers, polls and address lookups are detached threads that may still
    // be running; ending here without destructors means none of them can touch an
    // object that is being torn down.
    std::quick_exit(code);
}
