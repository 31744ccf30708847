#include "ui/main_window.h"

#include "core/base/log.h"

#include "core/server/config.h"
#include "core/backup/backup_clock.h"
#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/health/health_monitor.h"
#include "core/platform/login_start.h"
#include "core/run/runtime.h"
#include "core/startup/start_with_app.h"
#include "core/server/server_manager.h"
#include "core/run/server_stop.h"
#include "ui/exposure_wizard.h"
#include "ui/install_progress.h"
#include "ui/message_box.h"
#include "ui/server_detail.h"
#include "ui/server_grid.h"
#include "ui/settings_dialog.h"
#include "ui/theme.h"
#include "ui/wizard.h"

#include <QCheckBox>
#include <QCloseEvent>

#include <algorithm>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace hy::ui {


MainWindow::MainWindow()
{
    setWindowTitle(QStringLiteral("Hearthyard"));
    resize(1100, 750);
    setStyleSheet(theme::dark_qss());

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 12, 16, 12);
    root->setSpacing(10);

    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    btn_back = new QPushButton(i18n::tr("main_window", "←  Back"), this);
    btn_back->setObjectName(QStringLiteral("BtnBack"));
    btn_top_power = new QPushButton(i18n::tr("main_window", "Start"), this);
    btn_top_power->setObjectName(QStringLiteral("TopPower"));
    btn_create = new QPushButton(i18n::tr("main_window", "＋  Create server"), this);
    btn_create->setObjectName(QStringLiteral("BtnCreate"));
    btn_settings = new QPushButton(QStringLiteral("⚙"), this);
    btn_settings->setObjectName(QStringLiteral("BtnSettings"));
    btn_settings->setToolTip(i18n::tr("main_window", "Settings"));
    btn_settings->setAccessibleName(i18n::tr("main_window", "Settings"));
    // As tall as the bar's other buttons, whatever font the gear is drawn with.
    btn_settings->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    chk_login_start = new QCheckBox(i18n::tr("main_window", "Start Hearthyard when I log in"), this);
    chk_login_start->setObjectName(QStringLiteral("LoginStart"));
    chk_login_start->setChecked(platform::login_start_enabled());
    top->addWidget(btn_back);
    top->addWidget(chk_login_start);
    top->addStretch(1);
    top->addWidget(btn_top_power);
    top->addWidget(btn_create);
    top->addWidget(btn_settings);
    btn_back->hide();
    btn_top_power->hide();
    root->addLayout(top);

    stack = new QStackedLayout;

    stack->setObjectName(QStringLiteral("PageStack"));
    root->addLayout(stack, 1);

    grid = new ServerGrid(this);

    grid->setObjectName(QStringLiteral("ServerGrid"));
    connect(grid, &ServerGrid::serverSelected, this, &MainWindow::open_server);
    connect(grid, &ServerGrid::readAgainRequested, this, &MainWindow::refresh_home);
    stack->addWidget(grid);

    connect(btn_create, &QPushButton::clicked, this, &MainWindow::open_wizard);
    connect(btn_back, &QPushButton::clicked, this, &MainWindow::go_home);
    connect(btn_settings, &QPushButton::clicked, this, &MainWindow::open_settings);
    connect(chk_login_start, &QCheckBox::toggled, this, [this](bool on) {
        try {
            platform::set_login_start(
                on, QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdString());
        } catch (const std::exception& e) {
            message_box::critical(this, i18n::tr("main_window", "Error"), QString::fromUtf8(e.what()));
            const QSignalBlocker block(chk_login_start);
            chk_login_start->setChecked(platform::login_start_enabled());
        }
    });
    // The cards tell of crashes too: the server's card is rebuilt while the home page
    // is shown.
    connect(&health_monitor::HEALTH(), &health_monitor::HealthMonitor::changed, this, [this](const QString& id) {
        if (stack->currentIndex() == 0 && !grid->refresh_card(id))
            refresh_home();
    });

    refresh_home();

    m_backups = new backup_clock::BackupClock(backup_runner::hour_seconds_setting(), this);
    connect(m_backups, &backup_clock::BackupClock::turn_result, this, &MainWindow::_backup_result);
}

void MainWindow::_backup_result(const backup_job::TurnResult& result)
{
    if (ServerDetail* page = _detail_widgets.value(result.server_id))
        page->scheduled_result(result);
    if (ServerCard* card = grid->card_of(result.server_id))
        card->set_last_backup(result.last);
}

void MainWindow::stop_backups()
{
    m_backups->stop();
    backup_job::end_manual_backups();
}

void MainWindow::start_servers_with_app()
{
    auto* queue = new start_with_app::StartQueue(this);
    connect(queue, &start_with_app::StartQueue::finished, queue, &QObject::deleteLater);
    try {
        queue->run(server_manager::list_servers());
    } catch (...) {
        log::dropped(log::ui(), "reading the catalogue for the start with the application");
        // An unreadable catalogue has been told about already.
        queue->deleteLater();
    }
}

void MainWindow::refresh_home()
{
    try {
        grid->set_servers(server_manager::list_servers());
    } catch (const std::exception& e) {
        // The home names the file in place of the cards. The box waits for the event
        // loop, so that at start-up it opens over the window rather than before it.
        const QString why = error_text(e);
        grid->show_unreadable(config::DB_PATH(), why);
        QTimer::singleShot(0, this, [this, why] {
            message_box::critical(this, i18n::tr("main_window", "Servers"),
                                  i18n::tr("main_window", "The server list could not be read:\n\n%1\n\n"
                                                          "The file has been left as it is. Hearthyard will not "
                                                          "change it until it can be read again.")
                                      .arg(why));
        });
    }
    stack->setCurrentIndex(0);
    btn_back->hide();
    btn_top_power->hide();
    btn_create->show();
    chk_login_start->show();
}

void MainWindow::go_home() { refresh_home(); }

void MainWindow::open_server(const QString& server_id)
{
    ServerDetail* page = _detail_widgets.value(server_id);
    if (!page) {
        try {
            page = new ServerDetail(server_id, this);
        } catch (...) {
            log::dropped(log::ui(), "opening a server page");
            return; // no such server (any more): the window stays as it was
        }
        _detail_widgets.insert(server_id, page);
        stack->addWidget(page);
        connect(page, &ServerDetail::server_deleted, this, &MainWindow::_drop_page);
    }
    stack->setCurrentWidget(page);
    btn_back->show();
    btn_create->hide();
    chk_login_start->hide();
    btn_top_power->show();

    try {
        if (_power_holder && _power_holder != page)
            _power_holder->release_external_power_button();
        page->set_external_power_button(btn_top_power);
        _power_holder = page;
    } catch (...) {
        log::dropped(log::ui(), "handing the top-bar power button over");
        // The button keeps what it showed.
    }
}

void MainWindow::_drop_page(const QString& server_id)
{
    ServerDetail* page = _detail_widgets.take(server_id);
    if (!page)
        return;
    if (_power_holder == page) {
        page->release_external_power_button();
        QObject::disconnect(btn_top_power, &QPushButton::clicked, nullptr, nullptr);
        _power_holder = nullptr;
    }
    refresh_home();
    stack->removeWidget(page);
    page->hide();
    page->deleteLater(); // it may be inside one of its own slots now
}

// The creation flow: wizard, catalogue entry, installation, access guide, confirmation,
// fresh grid. A failed or skipped installation still leaves the entry, and the flow
// goes on to the guide and the confirmation; one stopped by closing its window ends
// with a warning instead, the entry kept. A catalogue that cannot
// be written stops the flow with the file system's message.
void MainWindow::open_wizard()
{
    bool recorded = false; // the entry is in the catalogue
    try {
        CreateServerWizard wizard(this);
        if (message_box::exec_dialog(wizard) != QDialog::Accepted)
            return;
        const std::optional<WizardResult> result = wizard.result_value();
        if (!result)
            return;

        const server_manager::ServerEntry entry = server_manager::add_new_server(*result, recorded);

        InstallEnd installed = InstallEnd::Ended;
        InstallParams params;
        params.server_dir = server_manager::path(entry);
        params.ram_gb = server_manager::ram_gb(entry);
        params.allow_non_premium = server_manager::allow_non_premium(entry);
        if (result->kind == QLatin1String("vanilla")) {
            params.kind = QStringLiteral("vanilla");
            installed = run_installation(params, this);
        } else {
            const QString zip = message_box::get_open_file_name(
                this, i18n::tr("main_window", "Select the Server Pack (.zip)"), QString(),
                i18n::tr("main_window", "Zip files (*.zip)"));
            if (zip.isEmpty()) {
                message_box::information(
                    this, i18n::tr("main_window", "Modpack"),
                    i18n::tr("main_window", "No ZIP selected. You can install it later (we will add it)."));
            } else {
                params.kind = QStringLiteral("modpack");
                params.zip_path = zip;
                installed = run_installation(params, this);
            }
        }

        if (installed == InstallEnd::Stopped) {
            // Closing the window stopped the installation: no guide and no success for a
            // server that cannot run; its card stays, to be deleted or created anew.
            refresh_home();
            message_box::warning(
                this, i18n::tr("main_window", "Installation stopped"),
                i18n::tr("main_window", "The installation of '%1' was stopped: the server is incomplete and "
                                        "cannot start yet.\n\n"
                                        "Its card stays in the list. Open it to delete the server "
                                        "(Advanced tab), then create it again.")
                    .arg(server_manager::name(entry)));
            return;
        }

        // The access guide, whatever else the installation's outcome; its result is not used.
        ExposureWizard guide(exposure_params_for(entry), this);
        message_box::exec_dialog(guide);

        message_box::information(this, i18n::tr("main_window", "Created"),
                                 i18n::tr("main_window", "Server '%1' created successfully. 🎉")
                                     .arg(server_manager::name(entry)));
        refresh_home();
    } catch (const std::exception& e) {
        message_box::critical(this, i18n::tr("main_window", "Error"), error_text(e));
        // An entry recorded before the failure keeps its card.
        if (recorded)
            refresh_home();
    }
}

void MainWindow::open_settings()
{
    SettingsDialog dialog(this);
    message_box::exec_dialog(dialog);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Only servers started in this run are offered for stopping, and only while one of
    // them still runs; servers left running by an earlier run are never touched at exit.
    if (runtime::REGISTRY.list_still_running_ids().isEmpty()) {
        stop_backups();
        event->accept();
        return;
    }
    const auto answer = message_box::question(
        this, i18n::tr("main_window", "Close"),
        i18n::tr("main_window", "There are servers started from the app. Do you want to stop them before exiting?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes || answer == QMessageBox::No)
        stop_backups(); // saving back on before any server is stopped
    if (answer == QMessageBox::Yes) {
        try {
            server_stop::stop_all(); // blocks until every server has been handled
        } catch (...) {
            log::dropped(log::ui(), "stopping the servers at exit");
            // Out of memory while stopping: exit all the same.
        }
        event->accept();
    } else if (answer == QMessageBox::No) {
        event->accept(); // the servers run on as processes of their own
    } else {
        event->ignore(); // Cancel, Escape or the box closed: nothing happens
    }
}

} // namespace hy::ui
