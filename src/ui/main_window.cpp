#include "ui/main_window.h"

#include "core/backup/backup_clock.h"
#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/base/log.h"
#include "core/health/health_monitor.h"
#include "core/installers/kinds.h"
#include "core/installers/modpack_zip.h"
#include "core/platform/login_start.h"
#include "core/run/runtime.h"
#include "core/run/server_stop.h"
#include "core/server/config.h"
#include "core/server/server_kind.h"
#include "core/server/server_manager.h"
#include "core/startup/quit_requests.h"
#include "core/startup/start_with_app.h"
#include "ui/exposure_wizard.h"
#include "ui/install_progress.h"
#include "ui/message_box.h"
#include "ui/server_deletion.h"
#include "ui/server_detail.h"
#include "ui/server_grid.h"
#include "ui/settings_dialog.h"
#include "ui/theme.h"
#include "ui/wizard.h"

#include <QCheckBox>
#include <QCloseEvent>

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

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
    m_btn_back = new QPushButton(i18n::tr("main_window", "←  Back"), this);
    m_btn_back->setObjectName(QStringLiteral("BtnBack"));
    m_btn_top_power = new QPushButton(i18n::tr("main_window", "Start"), this);
    m_btn_top_power->setObjectName(QStringLiteral("TopPower"));
    m_btn_create = new QPushButton(i18n::tr("main_window", "＋  Create server"), this);
    m_btn_create->setObjectName(QStringLiteral("BtnCreate"));
    m_btn_settings = new QPushButton(QStringLiteral("⚙"), this);
    m_btn_settings->setObjectName(QStringLiteral("BtnSettings"));
    m_btn_settings->setToolTip(i18n::tr("main_window", "Settings"));
    m_btn_settings->setAccessibleName(i18n::tr("main_window", "Settings"));
    // As tall as the bar's other buttons, whatever font the gear is drawn with.
    m_btn_settings->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_chk_login_start = new QCheckBox(i18n::tr("main_window", "Start Hearthyard when I log in"), this);
    m_chk_login_start->setObjectName(QStringLiteral("LoginStart"));
    m_chk_login_start->setChecked(platform::login_start_enabled());
    top->addWidget(m_btn_back);
    top->addWidget(m_chk_login_start);
    top->addStretch(1);
    top->addWidget(m_btn_top_power);
    top->addWidget(m_btn_create);
    top->addWidget(m_btn_settings);
    m_btn_back->hide();
    m_btn_top_power->hide();
    root->addLayout(top);

    m_stack = new QStackedLayout;

    m_stack->setObjectName(QStringLiteral("PageStack"));
    root->addLayout(m_stack, 1);

    m_grid = new ServerGrid(this);

    m_grid->setObjectName(QStringLiteral("ServerGrid"));
    connect(m_grid, &ServerGrid::server_selected, this, &MainWindow::open_server);
    connect(m_grid, &ServerGrid::read_again_requested, this, &MainWindow::refresh_home);
    connect(m_grid, &ServerGrid::finish_install_requested, this, &MainWindow::_finish_installing);
    connect(m_grid, &ServerGrid::delete_requested, this, &MainWindow::_delete_incomplete);
    m_stack->addWidget(m_grid);

    connect(m_btn_create, &QPushButton::clicked, this, &MainWindow::open_wizard);
    connect(m_btn_back, &QPushButton::clicked, this, &MainWindow::go_home);
    connect(m_btn_settings, &QPushButton::clicked, this, &MainWindow::open_settings);
    connect(m_chk_login_start, &QCheckBox::toggled, this, [this](bool on) {
        try {
            platform::set_login_start(on,
                                      QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdString());
        } catch (const std::exception& e) {
            message_box::critical(this, i18n::tr("main_window", "Error"), QString::fromUtf8(e.what()));
            const QSignalBlocker block(m_chk_login_start);
            m_chk_login_start->setChecked(platform::login_start_enabled());
        }
    });
    // The cards tell of crashes too: the server's card is rebuilt while the home page
    // is shown.
    connect(&health_monitor::HEALTH(), &health_monitor::HealthMonitor::changed, this, [this](const QString& id) {
        if (m_stack->currentIndex() == 0 && !m_grid->refresh_card(id))
            refresh_home();
    });

    refresh_home();

    m_backups = new backup_clock::BackupClock(backup_runner::hour_seconds_setting(), this);
    connect(m_backups, &backup_clock::BackupClock::turn_result, this, &MainWindow::_backup_result);
}

void MainWindow::_backup_result(const backup_job::TurnResult& result)
{
    if (ServerDetail* page = m_detail_widgets.value(result.server_id))
        page->scheduled_result(result);
    if (ServerCard* card = m_grid->card_of(result.server_id))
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
        m_grid->set_servers(server_manager::list_servers());
    } catch (const std::exception& e) {
        // The home names the file in place of the cards. The box waits for the event
        // loop, so that at start-up it opens over the window rather than before it.
        const QString why = error_text(e);
        m_grid->show_unreadable(config::DB_PATH(), why);
        QTimer::singleShot(0, this, [this, why] {
            message_box::critical(this, i18n::tr("main_window", "Servers"),
                                  i18n::tr("main_window", "The server list could not be read:\n\n%1\n\n"
                                                          "The file has been left as it is. Hearthyard will not "
                                                          "change it until it can be read again.")
                                      .arg(why));
        });
    }
    m_stack->setCurrentIndex(0);
    m_btn_back->hide();
    m_btn_top_power->hide();
    m_btn_create->show();
    m_chk_login_start->show();
}

void MainWindow::go_home() { refresh_home(); }

void MainWindow::open_server(const QString& server_id)
{
    ServerDetail* page = m_detail_widgets.value(server_id);
    if (!page) {
        try {
            page = new ServerDetail(server_id, this);
        } catch (...) {
            log::dropped(log::ui(), "opening a server page");
            return; // no such server (any more): the window stays as it was
        }
        m_detail_widgets.insert(server_id, page);
        m_stack->addWidget(page);
        connect(page, &ServerDetail::server_deleted, this, &MainWindow::_drop_page);
    }
    m_stack->setCurrentWidget(page);
    m_btn_back->show();
    m_btn_create->hide();
    m_chk_login_start->hide();
    m_btn_top_power->show();

    try {
        if (m_power_holder && m_power_holder != page)
            m_power_holder->release_external_power_button();
        page->set_external_power_button(m_btn_top_power);
        m_power_holder = page;
    } catch (...) {
        log::dropped(log::ui(), "handing the top-bar power button over");
        // The button keeps what it showed.
    }
}

void MainWindow::_drop_page(const QString& server_id)
{
    ServerDetail* page = m_detail_widgets.take(server_id);
    if (!page)
        return;
    if (m_power_holder == page) {
        page->release_external_power_button();
        QObject::disconnect(m_btn_top_power, &QPushButton::clicked, nullptr, nullptr);
        m_power_holder = nullptr;
    }
    refresh_home();
    m_stack->removeWidget(page);
    page->hide();
    page->deleteLater(); // it may be inside one of its own slots now
}

// The creation flow: wizard, a pack's archive, catalogue entry, installation, then the
// access guide and the confirmation. The archive is chosen before the entry is made, so
// that a cancelled choice leaves nothing behind. The entry stays marked incomplete until
// its installation has ended well; a failed or stopped one ends the flow with one
// message, and the card offers to finish or delete the server. A catalogue that cannot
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

        std::optional<QString> zip;
        if (!installers::kinds::is_download(result->kind)) {
            // The new folder's path has a blank exactly when the servers folder's has.
            zip = _choose_pack(config::SERVERS_DIR());
            if (!zip)
                return;
            if (zip->isEmpty()) {
                message_box::information(this, i18n::tr("main_window", "Modpack"),
                                         i18n::tr("main_window", "No ZIP selected: the server has not been created."));
                return;
            }
        }
        const server_manager::ServerEntry entry = server_manager::add_new_server(*result, recorded);
        _install(entry, zip);
    } catch (const std::exception& e) {
        message_box::critical(this, i18n::tr("main_window", "Error"), error_text(e));
        // An entry recorded before the failure keeps its card.
        if (recorded)
            refresh_home();
    }
}

std::optional<server_manager::ServerEntry> MainWindow::_entry_of_card(const QString& server_id)
{
    auto entry = server_manager::get_server(server_id);
    if (!entry) {
        // Deleted meanwhile (by another copy of the application): the cards are read again.
        message_box::critical(this, i18n::tr("main_window", "Error"),
                              server_manager::entry_problem(server_id).value_or(QString()));
        refresh_home();
    }
    return entry;
}

void MainWindow::_finish_installing(const QString& server_id)
{
    try {
        const auto entry = _entry_of_card(server_id);
        if (!entry)
            return;
        std::optional<QString> zip;
        if (!installers::kinds::is_download(server_manager::kind(*entry))) {
            zip = _choose_pack(server_manager::path(*entry));
            if (!zip || zip->isEmpty())
                return; // the card stays as it was
        }
        _install(*entry, zip);
    } catch (const std::exception& e) {
        message_box::critical(this, i18n::tr("main_window", "Error"), error_text(e));
        refresh_home();
    }
}

void MainWindow::_delete_incomplete(const QString& server_id)
{
    try {
        const auto entry = _entry_of_card(server_id);
        if (!entry || !server_deletion::delete_after_question(this, *entry))
            return;
        _drop_page(server_id);
        refresh_home();
        message_box::information(this, i18n::tr("main_window", "Delete"),
                                 i18n::tr("main_window", "✅ Server deleted (moved to deleted folder)."));
    } catch (const std::exception& e) {
        message_box::critical(this, i18n::tr("main_window", "Error"), error_text(e));
        refresh_home();
    }
}

std::optional<QString> MainWindow::_choose_pack(const QString& folder)
{
    const QString zip = message_box::get_open_file_name(this, i18n::tr("main_window", "Select the Server Pack (.zip)"),
                                                        QString(), i18n::tr("main_window", "Zip files (*.zip)"));
    if (zip.isEmpty() || _blank_path_accepted(folder, zip))
        return zip;
    return std::nullopt;
}

void MainWindow::_install(const server_manager::ServerEntry& entry, const std::optional<QString>& zip)
{
    InstallParams params;
    params.server_dir = server_manager::path(entry);
    params.ram_gb = server_manager::ram_gb(entry);
    params.allow_non_premium = server_manager::allow_non_premium(entry);
    params.kind = zip ? QStringLiteral("modpack") : server_manager::kind(entry);
    params.zip_path = zip;
    // The versions chosen in the wizard; the build is looked up by the installation.
    const server_kind::Versions chosen = server_kind::versions(entry);
    if (!zip && !chosen.game.isEmpty())
        params.mc_version = chosen.game;
    if (!zip && !chosen.loader_version.isEmpty())
        params.loader_version = chosen.loader_version;
    const InstallOutcome outcome = run_installation(params, this);
    const QString name = server_manager::name(entry);

    if (outcome.end != InstallEnd::Succeeded) {
        // The entry stays marked incomplete: its card says so, also after a restart.
        refresh_home();
        const QString then = i18n::tr("main_window", "Its card offers to finish installing it or to delete it.");
        if (outcome.end == InstallEnd::Stopped)
            message_box::warning(this, i18n::tr("main_window", "Installation stopped"),
                                 i18n::tr("main_window", "The installation of '%1' was stopped: the server is "
                                                         "incomplete and cannot start yet.\n\n%2")
                                     .arg(name, then));
        else
            message_box::critical(this, i18n::tr("main_window", "Installation failed"),
                                  i18n::tr("main_window", "The installation of '%1' failed:\n\n%2\n\nThe server is "
                                                          "incomplete and cannot start yet. %3")
                                      .arg(name, outcome.failure, then));
        return;
    }

    const server_kind::Versions versions = installers::versions_of(outcome.result);
    server_manager::mark_installed(server_manager::id(entry), [&](server_manager::ServerEntry& stored) {
        server_kind::set_versions(stored, versions);
    });
    // The access guide; its result is not used.
    ExposureWizard guide(exposure_params_for(entry), this);
    message_box::exec_dialog(guide);
    message_box::information(this, i18n::tr("main_window", "Created"),
                             i18n::tr("main_window", "Server '%1' created successfully. 🎉").arg(name));
    refresh_home();
}

bool MainWindow::_blank_path_accepted(const QString& folder, const QString& zip)
{
    if (!folder.contains(QLatin1Char(' ')))
        return true;
    bool refuses = false;
    try {
        refuses = installers::modpack_zip::pack_refuses_blank_path(zip);
    } catch (const std::exception&) {
        log::dropped(log::ui(), "reading a pack's start script before its installation");
        return true; // the installation says what is wrong with the archive
    }
    if (!refuses)
        return true;
    const auto answer = message_box::question(
        this, i18n::tr("main_window", "A folder with a blank"),
        i18n::tr("main_window", "This pack's start script stops when its folder's path has a blank, and the server "
                                "is installed in:\n\n%1\n\nChoose a folder for new servers without blanks in "
                                "the settings (⚙), then create the server again.\n\nInstall it in this folder "
                                "anyway?")
            .arg(QDir::toNativeSeparators(folder)));
    return answer == QMessageBox::Yes;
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
    // A quit the system asked for (log-out, shutdown, a signal) cannot wait for an
    // answer: the servers run on, as after "No".
    if (quit_requests::requested()) {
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
