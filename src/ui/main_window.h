#pragma once

#include "core/backup/backup_job.h"
#include "core/server/server_manager.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QCheckBox;
class QPushButton;
class QStackedLayout;

namespace hy::backup_clock {
class BackupClock;
}

namespace hy::ui {

class ServerDetail;
class ServerGrid;

// The one top-level window: a top bar (back, power, create, settings) over a page stack whose
// page 0 is the home grid; server pages are added the first time they are opened.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow();

    // Re-reads the catalogue, rebuilds the cards and shows the home page.
    void refresh_home();

    // The page of a server, once it has been opened in this run; else null.
    ServerDetail* page_of(const QString& server_id) const { return m_detail_widgets.value(server_id); }

    // Ends the background backups and the pages' own: one under way is let finish its
    // archive and turns saving back on. Blocks until then; called when the window closes.
    void stop_backups();

public Q_SLOTS:
    void go_home();
    // Shows the server's page, made on first use, and hands it the top-bar power
    // button. Nothing happens when the catalogue has no such server.
    void open_server(const QString& server_id);
    void open_wizard();
    void open_settings();

    // Starts the servers whose "Start with the application" switch is on; called once,
    // when the event loop runs.
    void start_servers_with_app();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The server pack's archive for a server to be installed in `folder` (the servers
    // folder for a new one): empty when the file dialog was cancelled, none when the
    // host declined the folder for the pack (_blank_path_accepted).
    std::optional<QString> _choose_pack(const QString& folder);
    // For a pack whose start script stops in a folder whose path has a blank: the
    // host's answer whether to install it into `folder` all the same (true when the
    // folder has no blank, or the script does not care).
    bool _blank_path_accepted(const QString& folder, const QString& zip);
    // Installs the entry's server (a pack from `zip`, else vanilla) and ends its
    // creation: after a success the entry is marked installed, the access guide and the
    // confirmation follow; otherwise one message tells what happened.
    void _install(const server_manager::ServerEntry& entry, const std::optional<QString>& zip);
    // The incomplete card's actions: the installation once more (a pack's archive
    // asked again), and the deletion after its question.
    void _finish_installing(const QString& server_id);
    // The stored entry of a card's server; none, told in a box, when it is gone.
    std::optional<server_manager::ServerEntry> _entry_of_card(const QString& server_id);
    void _delete_incomplete(const QString& server_id);
    // After a server's deletion from its page: the page goes, the refreshed list shows.
    void _drop_page(const QString& server_id);
    void _backup_result(const backup_job::TurnResult& result);

    backup_clock::BackupClock* m_backups = nullptr; // scheduled backups

    QPushButton* m_btn_back = nullptr;
    QPushButton* m_btn_top_power = nullptr;
    QPushButton* m_btn_create = nullptr;
    // The gear at the far right: the settings dialog. Shown on every page.
    QPushButton* m_btn_settings = nullptr;
    // "Start Hearthyard when I log in": the platform's log-in entry, shown on the home page.
    QCheckBox* m_chk_login_start = nullptr;
    QStackedLayout* m_stack = nullptr;
    ServerGrid* m_grid = nullptr;
    // One page per server id, made the first time it is opened and kept for the run.
    QMap<QString, ServerDetail*> m_detail_widgets;
    // The page that holds btn_top_power: the one opened last.
    QPointer<ServerDetail> m_power_holder;
};

} // namespace hy::ui
