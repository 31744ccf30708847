// Shows a widget of the console or the create-server wizard under the application's
// theme, for looking at it or taking a screenshot. Not a test.
//   hy_ui_preview wizard [0|1|2] [back]
//                                  the wizard on that page, the choices before it made;
//                                  with "back", reached by Back from the next page, so
//                                  that its own choice shows selected
//   hy_ui_preview console          the console view with lines of every level

#include "ui/theme.h"
#include "ui/widgets/log_view.h"
#include "ui/wizard.h"

#include <QApplication>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("wizard");

    QWidget host;
    host.setStyleSheet(hy::theme::DARK_QSS);
    host.resize(1100, 750);

    if (what == QLatin1String("console")) {
        auto* layout = new QVBoxLayout(&host);
        auto* view = new hy::ui::LogView(&host);
        layout->addWidget(view);
        QStringList lines;
        for (int i = 0; i < 60; ++i) {
            const QString t = QStringLiteral("[12:%1:00] ").arg(i, 2, 10, QLatin1Char('0'));
            switch (i % 6) {
            case 0: lines << t + QStringLiteral("[Server thread/INFO]: Preparing spawn area: %1%").arg(i); break;
            case 1: lines << t + QStringLiteral("[Server thread/WARN]: Can't keep up! Is the server overloaded?"); break;
            case 2: lines << t + QStringLiteral("[Server thread/ERROR]: Encountered an unexpected exception"); break;
            case 3: lines << QStringLiteral("\tat net.minecraft.server.MinecraftServer.tick(MinecraftServer.java:%1)").arg(i); break;
            case 4: lines << t + QStringLiteral("WARNING: this line has no level word"); break;
            default: lines << t + QStringLiteral("[Server thread/INFO]: Done (1.234s)! For help, type \"help\""); break;
            }
        }
        host.show();
        view->set_lines(lines);
        return app.exec();
    }

    host.show();
    auto* wizard = new hy::ui::CreateServerWizard(&host);
    const bool by_back = argc > 3 && QLatin1String(argv[3]) == QLatin1String("back");
    const int page = (argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0) + (by_back ? 1 : 0);
    if (page >= 1)
        wizard->_choose_kind(QStringLiteral("vanilla"));
    if (page >= 2)
        wizard->_choose_exposure(QStringLiteral("playit"));
    if (by_back)
        wizard->back();
    wizard->show();
    return app.exec();
}
