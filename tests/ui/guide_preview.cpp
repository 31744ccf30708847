// Opens the access guide under the application's theme, for looking at it or taking a
// screenshot. Not a test; nothing is clicked, so nothing is downloaded.
//   hy_guide_preview [exposure] [page] [port]
//       exposure  "playit" (default) or any other access method
//       page      the page shown, from 0, reached through Next
//       port      the game port shown on the pages (default 25565)

#include "ui/exposure_wizard.h"
#include "ui/theme.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    hy::ui::ExposureParams params;
    params.server_name = QStringLiteral("Preview");
    params.server_dir = QDir::temp().filePath(QStringLiteral("hy-guide-preview"));
    params.exposure = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("playit");
    const int page = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    if (argc > 3)
        params.port = QString::fromLocal8Bit(argv[3]).toInt();

    QWidget host;
    host.setStyleSheet(hy::theme::DARK_QSS);
    host.resize(1100, 750);
    host.show();
    auto* guide = new hy::ui::ExposureWizard(params, &host);
    for (int i = 0; i < page; ++i)
        guide->next();
    guide->show();
    return app.exec();
}
