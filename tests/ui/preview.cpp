// Shows a dialog or widget of the application under its theme, for looking at it or
// taking a screenshot. Not a test.
//   hy_ui_preview wizard [0|1|2] [back]
//                                  the wizard on that page, the choices before it made;
//                                  with "back", reached by Back from the next page, so
//                                  that its own choice shows selected
//   hy_ui_preview console          the console view with lines of every level
//   hy_ui_preview page             the main window on a server page whose fake server
//                                  was started from it and prints busily (a temporary
//                                  home; the server ends by itself after a minute)
//   hy_ui_preview grid [N]         the home grid of N fake servers (default 30), the
//                                  first five of them running
//   hy_ui_preview graphs           the three graphs holding an hour of made-up figures,
//                                  with a restart of the server (a gap) in the middle
//   hy_ui_preview install [vanilla|pack] [SECONDS]
//                                  the installation dialog installing into a temporary
//                                  folder from fake services on 127.0.0.1; the vanilla
//                                  server.jar download takes SECONDS (default 8)
//   hy_ui_preview guide [exposure] [page] [port]
//                                  the access guide for that access method ("playit" by
//                                  default) on that page, reached through Next; nothing
//                                  is clicked, so nothing is downloaded; the public
//                                  address comes from a fake echo service on 127.0.0.1
//   hy_ui_preview window [ID [start|tab1|tab2]]
//                                  the main window over the catalogue of $HOME; with an
//                                  id, that server's page; with "start", its power button
//                                  clicked once; with "tab1" or "tab2", the configuration
//                                  or advanced tab shown; with "backup", started and, once
//                                  it runs, its world backed up from the advanced tab (seed
//                                  the home with hy_trial_seed first)
//   hy_ui_preview settings         the settings dialog over the main window of $HOME
//   hy_ui_preview pack ZIP [STOP_AT [START_AT …]]
//                                  a server made from the pack ZIP in $HOME (installed by
//                                  the application's installer from the services the
//                                  HEARTHYARD_* settings name), then its page with the
//                                  server started; with STOP_AT, stopped that many
//                                  seconds after the start (each further time presses
//                                  the power button again)
// The window's language follows the system's locale, as in the application
// (LANG=es_ES.UTF-8 shows it in Spanish).

#include "core/base/i18n.h"
#include "core/base/json_io.h"
#include "core/base/language.h"
#include "core/installers/install_job.h"
#include "core/net/http.h"
#include "core/server/config.h"
#include "core/server/server_manager.h"
#include "fakes/archive_builder.h"
#include "fakes/http_fake.h"
#include "fakes/outside_world.h"
#include "support/fake_server_folder.h"
#include "support/test_support.h"
#include "support/widgets.h"
#include "ui/exposure_wizard.h"
#include "ui/install_progress.h"
#include "ui/main_window.h"
#include "ui/server_detail.h"
#include "ui/settings_dialog.h"
#include "ui/theme.h"
#include "ui/widgets/log_view.h"
#include "ui/widgets/stat_graph.h"
#include "ui/wizard.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The installation dialog over `host`, installing from fake services in this process.
int preview_install(QApplication& app, QWidget& host, bool pack, int seconds)
{
    using namespace hy;
    test::HttpFake fake;
    test::apply_env(test::serve_outside_world(fake, test::fake_java_stub(), test::fake_java_stub()));
    const QByteArray jar = http::fetch_body(fake.url(QStringLiteral("/data/server.jar")));
    test::HttpFake::Body slow{jar};
    slow.piece = 1;
    slow.pause = std::chrono::milliseconds(seconds * 1000 / jar.size() + 1);
    fake.body(QStringLiteral("/data/server.jar"), slow);

    QTemporaryDir tmp;
    ui::InstallParams params;
    params.server_dir = tmp.filePath(QStringLiteral("servers/3f9a0c1b2d"));
    params.kind = pack ? QStringLiteral("modpack") : QStringLiteral("vanilla");
    if (pack) {
        const QString zip = tmp.filePath(QStringLiteral("Better MC server pack.zip"));
        QFile f(zip);
        const QByteArray bytes = test::build_archive(
            test::ArchiveFormat::Zip,
            {{test::ArchiveEntry::File, "start.sh", "#!/bin/sh\n", {}, 0755},
             {test::ArchiveEntry::File, "variables.txt", "JAVA_ARGS=\"-Xmx4G\"\nJAVA=\"java\"\n", {}, 0644},
             {test::ArchiveEntry::File, "mods/example.jar", "jar", {}, 0644}});
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return 1;
        f.close();
        params.zip_path = zip;
    }
    host.show();
    auto* dialog = new ui::InstallProgressDialog(params, &host);
    dialog->show();
    return app.exec();
}

// A temporary home whose catalogue lists `count` fake servers.
std::vector<hy::test::FakeServerFolder> seed_home(const QString& root, int count)
{
    using namespace hy;
    config::ensure_dirs();
    json_io::Json servers = json_io::Json::array();
    std::vector<test::FakeServerFolder> folders;
    const char* emojis[] = {"🌲", "🏰", "⛏️", "🧱", "🌋", "🐑"};
    for (int i = 0; i < count; ++i) {
        const QString id = QStringLiteral("pv%1").arg(i, 2, 10, QLatin1Char('0'));
        const auto srv = test::make_fake_server_folder(QDir(root).filePath(id));
        folders.push_back(srv);
        servers.push_back({{"id", id.toStdString()},
                           {"name", (i % 3 == 1 ? "Modded world " : "Survival ") + std::to_string(i + 1)},
                           {"kind", i % 3 == 1 ? "modpack" : (i % 5 == 2 ? "bmc5" : "vanilla")},
                           {"path", srv.dir.toStdString()},
                           {"port", srv.game_port},
                           {"rcon_port", srv.rcon_port},
                           {"exposure", "playit"},
                           {"ram_gb", 4},
                           {"emoji", emojis[i % 6]}});
    }
    json_io::write_json(config::DB_PATH(), json_io::Json{{"servers", servers}});
    return folders;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    hy::language::init_language();
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("wizard");

    if (what == QLatin1String("window")) {
        auto* window = new hy::ui::MainWindow;
        window->resize(1100, 750);
        window->show();
        if (argc > 2)
            window->open_server(QString::fromLocal8Bit(argv[2]));
        const QString then = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
        if (then == QLatin1String("start"))
            hy::test::child<QPushButton>(window, "TopPower")->click();
        if (then.startsWith(QLatin1String("tab")) && argc > 2) {
            if (auto* tabs = window->findChild<QTabWidget*>())
                tabs->setCurrentIndex(then.mid(3).toInt());
        }
        if (then == QLatin1String("backup") && argc > 2) {
            // Started, then its world backed up from the advanced tab once it runs.
            hy::test::child<QPushButton>(window, "TopPower")->click();
            if (auto* tabs = window->findChild<QTabWidget*>())
                tabs->setCurrentIndex(2);
            QTimer::singleShot(4000, window, [window] { hy::test::child<QPushButton>(window, "BtnBackup")->click(); });
        }
        return app.exec();
    }

    if (what == QLatin1String("pack") && argc > 2) {
        hy::server_manager::NewServer choices;
        choices.name = QStringLiteral("A modded server");
        choices.kind = QStringLiteral("modpack");
        choices.exposure = QStringLiteral("portforward");
        choices.ram_gb = 6;
        bool recorded = false;
        const auto entry = hy::server_manager::add_new_server(choices, recorded);
        hy::installers::InstallParams params;
        params.server_dir = hy::server_manager::path(entry);
        params.kind = QStringLiteral("modpack");
        params.ram_gb = 6;
        params.zip_path = QString::fromLocal8Bit(argv[2]);
        hy::installers::InstallerThread job(params);
        QObject::connect(&job, &hy::installers::InstallerThread::progress, &job,
                         [](const hy::installers::Progress& p) { std::printf("%s\n", qPrintable(p.detail)); });
        QObject::connect(&job, &hy::installers::InstallerThread::failed, &job,
                         [](const QString& why) { std::printf("FAILED: %s\n", qPrintable(why)); });
        job.start();
        while (!job.wait(20))
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        auto* window = new hy::ui::MainWindow;
        window->resize(1100, 750);
        window->show();
        window->open_server(hy::server_manager::id(entry));
        QTimer::singleShot(500, window, [window] { hy::test::child<QPushButton>(window, "TopPower")->click(); });
        for (int i = 3; i < argc; ++i) {
            QTimer::singleShot(int(QString::fromLocal8Bit(argv[i]).toDouble() * 1000), window,
                               [window] { hy::test::child<QPushButton>(window, "TopPower")->click(); });
        }
        return app.exec();
    }

    if (what == QLatin1String("settings")) {
        auto* window = new hy::ui::MainWindow;
        window->resize(1100, 750);
        window->show();
        auto* dialog = new hy::ui::SettingsDialog(window);
        dialog->show();
        return app.exec();
    }

    QWidget host;
    host.setStyleSheet(hy::theme::dark_qss());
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
            case 1:
                lines << t + QStringLiteral("[Server thread/WARN]: Can't keep up! Is the server overloaded?");
                break;
            case 2: lines << t + QStringLiteral("[Server thread/ERROR]: Encountered an unexpected exception"); break;
            case 3:
                lines
                    << QStringLiteral("\tat net.minecraft.server.MinecraftServer.tick(MinecraftServer.java:%1)").arg(i);
                break;
            case 4: lines << t + QStringLiteral("WARNING: this line has no level word"); break;
            default: lines << t + QStringLiteral("[Server thread/INFO]: Done (1.234s)! For help, type \"help\""); break;
            }
        }
        host.show();
        view->set_lines(lines);
        return app.exec();
    }

    if (what == QLatin1String("page") || what == QLatin1String("grid")) {
        hy::test::TempHome home;
        qputenv("HY_FAKE_LIFETIME", "60"); // the servers end by themselves after the shot
        const int count = what == QLatin1String("grid") ? (argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 30) : 1;
        const auto folders = seed_home(home.path(), count);
        std::vector<std::unique_ptr<hy::test::FakeServerProcess>> running;
        hy::ui::MainWindow window;
        if (what == QLatin1String("grid")) {
            for (int i = 0; i < 5 && i < count; ++i)
                running.push_back(std::make_unique<hy::test::FakeServerProcess>(folders[size_t(i)]));
            window.refresh_home();
        } else {
            qputenv("HY_FAKE_FLOOD_LINES", "2300"); // more than the console keeps
            qputenv("HY_FAKE_TICK_MS", "120");
            qputenv("HY_FAKE_PLAYERS", "Alex,Steve");
        }
        window.show();
        if (what == QLatin1String("page")) {
            window.open_server(QStringLiteral("pv00"));
            auto* page = window.page_of(QStringLiteral("pv00"));
            QTimer::singleShot(300, page, [page] { page->power_clicked(); });
        }
        return app.exec();
    }

    if (what == QLatin1String("graphs")) {
        static hy::stat_history::StatHistory history;
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        for (int i = 0; i < hy::stat_history::StatHistory::CAPACITY; ++i) {
            hy::stat_history::Sample s;
            s.t_ms = now - qint64(hy::stat_history::StatHistory::CAPACITY - 1 - i) * 2000;
            const bool down = i > 900 && i < 960; // stopped for two minutes
            if (!down) {
                const int since = i > 900 ? i - 960 : i; // a restart starts low again
                s.cpu = 4 + 3 * std::sin(i / 35.0) + (i % 9) / 4.0 + (since < 30 ? 25 - since * 0.8 : 0);
                s.ram_mb = std::min(2900.0, 900 + since * 4.0) + 60 * std::sin(i / 20.0);
                s.players = double((i / 120 + 1) % 5);
            }
            history.add(s);
        }
        auto* layout = new QVBoxLayout(&host);
        using hy::stat_history::Series;
        const auto pct = [](double v) { return QString::number(v, 'f', 1) + QStringLiteral(" %"); };
        const auto mb = [](double v) { return QString::number(v / 1024, 'f', 2) + QStringLiteral(" GB"); };
        const auto n = [](double v) { return QString::number(v, 'f', 0); };
        layout->addWidget(new hy::ui::StatGraph(&history, Series::Cpu, QStringLiteral("CPU"), pct,
                                                hy::theme::paint::ACCENT, 5, &host));
        auto* ram = new hy::ui::StatGraph(&history, Series::Ram, QStringLiteral("RAM"), mb, hy::theme::paint::GRAPH_RAM,
                                          256, &host);
        ram->set_scale_unit(1024);
        layout->addWidget(ram);
        layout->addWidget(new hy::ui::StatGraph(&history, Series::Players, QStringLiteral("PLAYERS"), n,
                                                hy::theme::paint::GRAPH_PLAYERS, 5, &host));
        host.show();
        return app.exec();
    }

    if (what == QLatin1String("install")) {
        const bool pack = argc > 2 && QLatin1String(argv[2]) == QLatin1String("pack");
        const int seconds = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 8;
        return preview_install(app, host, pack, seconds);
    }

    if (what == QLatin1String("guide")) {
        hy::test::HttpFake fake;
        hy::test::apply_env(
            hy::test::serve_outside_world(fake, hy::test::fake_java_stub(), hy::test::fake_java_stub()));
        hy::ui::ExposureParams params;
        params.server_name = QStringLiteral("Preview");
        params.server_dir = QDir::temp().filePath(QStringLiteral("hy-guide-preview"));
        params.exposure = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("playit");
        const int page = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 0;
        if (argc > 4)
            params.port = QString::fromLocal8Bit(argv[4]).toInt();
        host.show();
        auto* guide = new hy::ui::ExposureWizard(params, &host);
        for (int i = 0; i < page; ++i)
            guide->next();
        guide->show();
        return app.exec();
    }

    host.show();
    auto* wizard = new hy::ui::CreateServerWizard(&host);
    const bool by_back = argc > 3 && QLatin1String(argv[3]) == QLatin1String("back");
    const int page = (argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0) + (by_back ? 1 : 0);
    // wizard 1 [KIND]: the version page of that kind (vanilla unless given).
    const QString kind = argc > 3 && !by_back ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("vanilla");
    if (page >= 1)
        wizard->_choose_kind(kind);
    if (page >= 2)
        wizard->_choose_exposure(QStringLiteral("playit"));
    if (by_back)
        wizard->back();
    wizard->show();
    return app.exec();
}
