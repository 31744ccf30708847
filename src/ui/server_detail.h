#pragma once

#include "core/backup/backup_job.h"
#include "core/backup/world_hold.h"
#include "core/base/task_queue.h"
#include "core/base/ui_post.h"
#include "core/run/power_state.h"
#include "core/run/server_poll.h"
#include "core/run/stat_history.h"
#include "core/server/server_config.h"
#include "core/server/server_manager.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QCheckBox;
class QComboBox;
class QSpinBox;
class QTimeEdit;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTimer;
class QVBoxLayout;

namespace hy::ui {

class ConsoleInput;
class FindBar;
class LogView;
class ReachabilityPanel;
class StatGraph;

using server_manager::ServerEntry;
using server_poll::StatusSnapshot;

// Carries poll results to the UI thread. Each start() runs one poll off the UI thread
// (ui_post::run_then); the result is emitted as `updated` on the poller's thread (the UI
// thread) in a later turn of the event loop. A result that arrives after the poller is
// gone is dropped, and nothing waits for a poll that is still running.
class Poller : public QObject {
    Q_OBJECT
public:
    explicit Poller(QObject* parent = nullptr);

    void start(const server_poll::PollTarget& target);

Q_SIGNALS:
    void updated(const hy::server_poll::StatusSnapshot& snapshot);

private:
    ui_post::Inbox m_inbox;
};

// The page of one server: header with the state badge, the public address (for
// port-forwarded servers), live figures, and the tabs (console with its command line,
// configuration, advanced, graphs of the last hour). It polls its server every two seconds while it is on screen; once
// hidden (another page shown, the window minimised) it does no work at all until it is shown again, when it polls at
// once. Nothing else relies on a hidden page's polls: the home cards and the exit prompt ask process discovery and the
// registry themselves, and the console reader keeps filling the ring. The clocks of all pages tick together, and the
// polls of one tick share one walk over the process table. It holds the power control that the window's top-bar button
// mirrors while this page owns it. UI thread only; slow work runs on detached threads whose results reach the page
// through its mailbox, and are dropped once it is gone.
class ServerDetail : public QWidget {
    Q_OBJECT
public:
    static constexpr int POLL_INTERVAL_MS = 2000;
    static constexpr int START_GRACE_MS = 6000;

    // Throws hy::Error "Server not found" when the catalogue has no such id.
    explicit ServerDetail(const QString& server_id, QWidget* parent = nullptr);
    ~ServerDetail() override;

    // The top-bar button hand-over: the page takes the button (every other connection
    // of its clicked signal is removed) and mirrors its own power state into it;
    // release lets go without touching the button.
    void set_external_power_button(QPushButton* button);
    void release_external_power_button();
    // The top-bar button while this page holds it, else null.
    QPushButton* external_power_button() const;

    const QString& server_id() const { return m_server_id; }
    // The catalogue entry as the page last read it.
    const ServerEntry& entry() const { return m_entry; }
    // The power button's state and its decisions (tests drive it through events).
    power_state::PowerControl& power_control() { return m_power; }
    // The last hour of figures from this page's polls.
    const stat_history::StatHistory& stats() const { return m_stats; }
    // A poll is under way (its result not shown yet).
    bool poll_in_flight() const { return m_poll_inflight; }

    // A scheduled turn's result (from the background runner, on the UI thread).
    void scheduled_result(const hy::backup_job::TurnResult& result);

Q_SIGNALS:
    // The server was deleted from this page; the page has no server any more.
    void server_deleted(const QString& server_id);

public Q_SLOTS:
    // Starts one background poll unless one is in flight (the request is then dropped).
    void refresh();
    void _apply_update(const hy::server_poll::StatusSnapshot& s);
    // Starts a poll that takes its process from `scan` (none: a walk of its own).
    void _start_poll(std::shared_ptr<hy::server_poll::SharedScan> scan);
    void power_clicked();

private:
    void _finish_starting();
    // Starts the stop on a worker and returns at once; the page is told when it ends.
    void stop();
    // The public address lookup's result.
    void apply(const std::optional<QString>& address);

    // Configuration tab. The whitelist and operator changes talk to the server off the
    // UI thread (the page's task queue); the rest only writes files.
    void toggle_cracked(bool on);
    void toggle_whitelist(bool on);
    void save_ram();
    void whitelist_edit(bool add);
    void op_user();
    void _config_exchange(std::function<server_config::Outcome()> work);

    // Advanced tab. The backup runs off the UI thread, through the console for a running
    // server. Restore, regeneration and deletion refuse while the server runs, at the
    // click and again after the host's Yes, and hold the server (world_hold) from their
    // question to their end; unpacking, moving and safety copies block the window until
    // they end.
    void refresh_backups();
    void backup_world();
    void restore_selected_backup();
    void regen_dimension(const QString& dimension);
    void delete_this_server();
    // Writes the schedule's widgets into the catalogue entry (members it does not
    // know are kept). A schedule switched on takes a budget from the free space now.
    void save_schedule();
    void show_last_backup(const hy::backup_store::LastBackup& last);

    // A section title for the tabs (already translated): a label with the object name
    // "SectionHeader".
    QLabel* _section(const QString& title);
    static QString _format_kind(const QString& kind);
    void _sync_power_buttons();
    // The overworld folder (world, which holds the nether) and the nether's.
    std::pair<QString, QString> _world_paths() const;
    // Refills the size line, or puts its placeholder back when a size cannot be read.
    void _update_world_sizes();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void _tick();
    void _start_clock();
    void _show_console(const StatusSnapshot& s);
    void _build_header(QVBoxLayout* root);
    void _build_address_row(QVBoxLayout* root);
    void _build_stats(QVBoxLayout* root);
    void _build_tabs(QVBoxLayout* root);
    void _build_console_tools(QVBoxLayout* layout, QWidget* console);
    void _send_command(const QString& command);
    void _build_graphs_tab();
    void _record_stats(const StatusSnapshot& s);
    void _build_config_tab();
    void _connect_config_tab();
    void _build_advanced_tab();
    void _connect_advanced_tab();
    void _build_schedule(QVBoxLayout* layout);
    void _show_schedule_widgets();
    void _show_backup_result(const QString& title, const backup_job::ManualResult& result);
    std::unique_ptr<backup_job::Busy> _take_world(const QString& title);
    // The world action's hold; none, after a warning titled `title`, while a backup of
    // the server runs.
    std::unique_ptr<world_hold::Hold> _hold_world(const QString& title);
    void _say_backup_under_way(const QString& title);
    // True, after a warning titled `title` that begins with `stop_first`, when the
    // server runs now (started while the question was open): nothing may move.
    bool _started_meanwhile(const QString& title, const QString& stop_first);
    backup_job::Server _backup_server() const;
    // Takes a safety copy named for `reason` when asked to; false (after a critical
    // box titled `title`) when it failed.
    bool _safety_copy(bool wanted, const QString& reason, const QString& title);
    void _build_health_panel(QVBoxLayout* root);
    void _show_health();
    // The badge as health_display decides it, and the health panel.
    void _show_state_badge(bool running);
    void _build_health_switches(QVBoxLayout* layout);
    void _connect_health_switches();
    bool _server_running() const;
    // True, after an "Error" box that says why, when the catalogue no longer holds
    // this server (or cannot be read): the action must not go ahead.
    bool _refuse_missing_entry();
    void _fetch_public_ip_async();
    void _start_server();
    // A pack whose game needs a newer Java than its folder holds gets it first, when the
    // host agrees; false when it will not start now.
    bool _runtime_ready();
    void _stop_done();
    void _show_power(); // btn_power (and the top-bar button) as _power says
    QString _path() const;

    QHBoxLayout* m_public_ip_row = nullptr; // in the page only for port-forwarded servers
    QLabel* m_public_ip_title = nullptr;
    QPushButton* m_btn_refresh_backups = nullptr;
    QTimer* m_timer = nullptr;
    QStringList m_last_log;          // the lines of the previous update
    QTimer* m_start_timer = nullptr; // the grace period, restarted by every start click
    // The start script this page started (its process id) while its end by itself is
    // still to be told, and whether its Java server has been seen running since.
    std::optional<qint64> m_watched_script;
    bool m_script_java_seen = false;
    void _watch_script(const StatusSnapshot& s);
    ui_post::Inbox m_inbox; // stop and address results
    // The server's console exchanges, one after another: commands, whitelist and
    // operator changes, the Backup button's backup.
    task_queue::TaskQueue m_tasks;

    ServerEntry m_entry;
    power_state::PowerControl m_power; // the power button's state and its decisions
    const QString m_server_id;

    // What the page shows and the controls it offers.
    QLabel* m_lbl_state_badge = nullptr;
    QLabel* m_public_ip_value = nullptr;
    ReachabilityPanel* m_reach_panel = nullptr; // under the address row, port forwarding only
    QPushButton* m_btn_copy_addr = nullptr;
    QLabel* m_lbl_cpu_val = nullptr;
    QLabel* m_lbl_ram_val = nullptr;
    QLabel* m_lbl_players_val = nullptr;
    QLabel* m_lbl_pid_val = nullptr;
    QTabWidget* m_tabs = nullptr;
    // The configuration and advanced tabs: empty pages with a vertical layout each,
    // filled by the code that owns those settings.
    QWidget* m_tab_config = nullptr;
    QWidget* m_tab_advanced = nullptr;
    QLabel* m_lbl_names = nullptr;
    QListWidget* m_list_players = nullptr;
    LogView* m_log_view = nullptr;
    FindBar* m_find_bar = nullptr;           // under the console, shown by Ctrl+F
    ConsoleInput* m_console_input = nullptr; // commands sent over RCON
    // The last hour of figures from this page's polls, and their graphs' tab.
    stat_history::StatHistory m_stats;
    QWidget* m_tab_graphs = nullptr;
    QList<StatGraph*> m_graphs;
    Poller* m_poller = nullptr;
    bool m_poll_inflight = false;
    // The console shown: up to line _log_end of ring _log_ring (0: none yet).
    std::uint64_t m_log_ring = 0;
    std::uint64_t m_log_end = 0;
    bool m_hidden = false; // hidden after having been shown: no polls, no updates
    // The configuration tab. The check boxes start from the stored settings; they and
    // the buttons are connected only once the whole page is built.
    QCheckBox* m_chk_cracked = nullptr;
    QLineEdit* m_spin_ram = nullptr; // memory in GB, read as a whole number on save
    QPushButton* m_btn_ram_apply = nullptr;
    QCheckBox* m_chk_whitelist = nullptr;
    QLineEdit* m_in_wl = nullptr;
    QPushButton* m_btn_wl_add = nullptr;
    QPushButton* m_btn_wl_remove = nullptr;
    QLineEdit* m_in_op = nullptr;
    QPushButton* m_btn_op = nullptr;
    QLabel* m_lbl_config_progress = nullptr;   // while a change waits for the server
    QCheckBox* m_chk_restart = nullptr;        // "restart_on_crash" of the entry
    QCheckBox* m_chk_start_with_app = nullptr; // "start_with_app" of the entry
    // The health panel under the header: shown while the server is crashed or not
    // responding, and after a restart, with the explanation and the restart's state.
    QFrame* m_health_panel = nullptr;
    QLabel* m_lbl_health_title = nullptr;
    QLabel* m_lbl_health_sentence = nullptr;
    QLabel* m_lbl_health_action = nullptr;
    QLabel* m_lbl_health_details = nullptr;
    QLabel* m_lbl_health_restart = nullptr;
    QPushButton* m_btn_health_offer = nullptr; // the memory setting or the world backups
    // The advanced tab: world sizes, backups, regeneration and deletion.
    QLabel* m_lbl_world_size = nullptr;
    QPushButton* m_btn_backup = nullptr;
    QLabel* m_lbl_backup_progress = nullptr; // while the Backup button's backup runs
    QPushButton* m_btn_regen_over = nullptr;
    QPushButton* m_btn_regen_nether = nullptr;
    QListWidget* m_list_backups = nullptr; // items carry the archive's path in Qt::UserRole
    QPushButton* m_btn_restore_backup = nullptr;
    QPushButton* m_btn_delete_server = nullptr;
    // Scheduled backups: the setting (stored in the catalogue entry as soon as it
    // changes) and the line with the last backup or the last scheduled failure.
    QLabel* m_lbl_last_backup = nullptr;   // object name "LastBackup", property "failed"
    QComboBox* m_combo_schedule = nullptr; // Off, every 1…24 hours, daily at
    QTimeEdit* m_time_schedule = nullptr;  // the daily time; shown only for "daily at"
    QCheckBox* m_chk_only_players = nullptr;
    QSpinBox* m_spin_keep = nullptr;
    QLabel* m_lbl_retention = nullptr;
    // Holds the power state (text, tone, enabled); never shown, in no layout.
    QPushButton* m_btn_power = nullptr;
    QPointer<QPushButton> m_ext_power; // the top-bar button while this page holds it
};

} // namespace hy::ui
