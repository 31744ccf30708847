#include "core/i18n.h"
#include "core/platform/locale.h"
#include "ui/main_window.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    hy::platform::ensure_utf8_ctype();
    QApplication::setApplicationName(QStringLiteral("Hearthyard"));
    hy::i18n::init_language();

    auto* window = new hy::ui::MainWindow;
    window->show();
    const int code = app.exec();

    // Console readers, polls and address lookups are detached threads that may still
    // be running; ending here without destructors means none of them can touch an
    // object that is being torn down.
    std::quick_exit(code);
}
