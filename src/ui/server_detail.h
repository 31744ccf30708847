#pragma once

#include "core/server_manager.h"
#include "core/server_poll.h"
#include "core/stat_history.h"
#include "core/ui_post.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

class QCheckBox;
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
class ConsoleRunner;
class FindBar;
class LogView;
class StatGraph;

using server_manager::ServerEntry;
using server_poll::StatusSnapshot;

// Carries poll results to the UI thread. Each start() runs one poll on a detached
// thread of its own; the result is emitted as `updated` on the poller's thread (the UI
// thread) in a later turn of the event loop. A result that arrives after the poller is
// gone is dropped, and nothing waits for a poll that is still running.
class _Poller : public QObject {
    Q_OBJECT
public:
    explicit _Poller(QObject* parent = nullptr);

    // Throws std::system_error when no thread can be started.
    void start(const server_poll::PollTarget& target);

Q_SIGNALS:
    void updated(const hy::server_poll::StatusSnapshot& snapshot);

private:
    ui_post::Inbox _inbox;
};

// The page of one server: header with the state badge, the public address (for
// port-forwarded servers), live figures, and the tabs (console with its command line,
// configuration, advanced, graphs of the last hour). It polls its server every two seconds while it is on screen; once hidden
// (another page shown, the window minimised) it does no work at all until it is shown
// again, when it polls at once. Nothing else relies on a hidden page's polls: the home
// cards and the exit prompt ask process discovery and the registry themselves, and the
// console reader keeps filling the ring. The clocks of all pages tick together, and
// the polls of one tick share one walk over the process table. It holds the power
// control that the window's top-bar button mirrors while this page owns it. UI thread only; slow work runs on detached threads
// whose results reach the page through its mailbox, and are dropped once it is gone.
class ServerDetail : public QWidget {
    Q_OBJECT
public:
    static constexpr int POLL_INTERVAL_MS = 2000;
    static constexpr int START_GRACE_MS = 6000;

    // Throws hy::Error "Server not found" when the catalogue has no such id.
    explicit ServerDetail(const QString& server_id, QWidget* parent = nullptr);
    ~ServerDetail() override;

    // A section title for the tabs: a label with the object name "SectionHeader".
    QLabel* _section(const QString& text);
    static QString _format_kind(const QString& kind);
    // The password in rcon_password.txt of the server folder; none when the file is
    // missing, unreadable or blank.
    std::optional<QString> _rcon_pw() const;
    // A power button's style sheet for "green", "orange" or "red"; empty otherwise.
    static QString _btn_style(const QString& colour);

    // The top-bar button hand-over: the page takes the button (every other connection
    // of its clicked signal is removed) and mirrors its own power state into it;
    // release lets go without touching the button.
    void set_external_power_button(QPushButton* button);
    void release_external_power_button();
    void _sync_power_buttons();

    const QString server_id;
    ServerEntry entry;
    bool _starting = false; // a start's grace period runs
    bool _stopping = false; // the stop worker runs

    QLabel* lbl_state_badge = nullptr;
    QHBoxLayout* public_ip_row = nullptr; // in the page only for port-forwarded servers
    QLabel* public_ip_title = nullptr;
    QLabel* public_ip_value = nullptr;
    QPushButton* btn_copy_addr = nullptr;
    QLabel* lbl_cpu_val = nullptr;
    QLabel* lbl_ram_val = nullptr;
    QLabel* lbl_players_val = nullptr;
    QLabel* lbl_pid_val = nullptr;
    QTabWidget* tabs = nullptr;
    // The configuration and advanced tabs: empty pages with a vertical layout each,
    // filled by the code that owns those settings.
    QWidget* tab_config = nullptr;
    QWidget* tab_advanced = nullptr;
    QLabel* lbl_names = nullptr;
    QListWidget* list_players = nullptr;
    LogView* log_view = nullptr;
    FindBar* find_bar = nullptr;          // under the console, shown by Ctrl+F
    ConsoleInput* console_input = nullptr; // commands sent over RCON
    // The last hour of figures from this page's polls, and their graphs' tab.
    stat_history::StatHistory stats;
    QWidget* tab_graphs = nullptr;
    QList<StatGraph*> graphs;
    QTimer* timer = nullptr;
    _Poller* _poller = nullptr;
    bool _poll_inflight = false;
    QStringList _last_log; // the lines of the previous update that came without numbering
    // The console shown: up to line _log_end of ring _log_ring (0: none yet).
    std::uint64_t _log_ring = 0;
    std::uint64_t _log_end = 0;
    bool _hidden = false; // hidden after having been shown: no polls, no updates

    // The configuration tab. The check boxes start from the stored settings; they and
    // the buttons are connected only once the whole page is built.
    QCheckBox* chk_cracked = nullptr;
    QLineEdit* spin_ram = nullptr; // memory in GB, read as a whole number on save
    QPushButton* btn_ram_apply = nullptr;
    QCheckBox* chk_whitelist = nullptr;
    QLineEdit* in_wl = nullptr;
    QPushButton* btn_wl_add = nullptr;
    QPushButton* btn_wl_remove = nullptr;
    QLineEdit* in_op = nullptr;
    QPushButton* btn_op = nullptr;

    // The advanced tab: world sizes, backups, regeneration and deletion.
    QLabel* lbl_world_size = nullptr;
    QPushButton* btn_backup = nullptr;
    QPushButton* btn_regen_over = nullptr;
    QPushButton* btn_regen_nether = nullptr;
    QListWidget* list_backups = nullptr; // items carry the archive's path in Qt::UserRole
    QPushButton* btn_refresh_backups = nullptr;
    QPushButton* btn_restore_backup = nullptr;
    QPushButton* btn_delete_server = nullptr;

    // server.properties of the server folder, and single boolean keys in it by its line
    // rules. _read_prop_bool gives the default when the file cannot be read; _set_prop
    // leaves a missing file missing and throws hy::Error when it cannot be rewritten.
    QString _props_path() const;
    bool _read_prop_bool(const QString& key, bool fallback) const;
    void _set_prop(const QString& key, const QString& value);

    // The overworld folder (world, which holds the nether) and the nether's.
    std::pair<QString, QString> _world_paths() const;
    // Refills the size line, or puts its placeholder back when a size cannot be read.
    void _update_world_sizes();

    // Holds the power state (text, style, enabled); never shown, in no layout.
    QPushButton* btn_power = nullptr;
    QPointer<QPushButton> _ext_power; // the top-bar button while this page holds it

public Q_SLOTS:
    // Starts one background poll unless one is in flight (the request is then dropped).
    void refresh();
    void _apply_update(const hy::server_poll::StatusSnapshot& s);
    // Starts a poll that takes its process from `scan` (none: a walk of its own).
    void _start_poll(std::shared_ptr<hy::server_poll::SharedScan> scan);
    void power_clicked();
    void _finish_starting();
    // Starts the stop on a worker and returns at once; the page is told when it ends.
    void stop();
    // The public address lookup's result.
    void apply(const std::optional<QString>& address);

    // Configuration tab. Everything runs on the UI thread, RCON exchanges included.
    void toggle_cracked(bool on);
    void toggle_whitelist(bool on);
    void save_ram();
    void whitelist_edit(bool add);
    void op_user();

    // Advanced tab. Each action except the list refresh refuses while the server's
    // Java process runs (tested once, at the click); packing, unpacking and moving
    // block the window until they end.
    void refresh_backups();
    void backup_world();
    void restore_selected_backup();
    void regen_dimension(const QString& dimension);
    void delete_this_server();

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
    bool _server_running() const;
    void _fetch_public_ip_async();
    void _start_server();
    void _stop_done();
    void _set_power(const QString& text, const QString& colour, bool enabled);
    QString _path() const;

    QTimer* _start_timer = nullptr; // the grace period, restarted by every start click
    // Polls are numbered as they start. Once a stop has ended, only a poll started
    // after its end may decide the power button; one started earlier saw the server
    // still running.
    quint64 _poll_seq = 0;
    quint64 _power_from_seq = 0;
    bool _refresh_after_update = false;
    ui_post::Inbox _inbox; // stop and address results
    ConsoleRunner* _console_runner = nullptr;
};

} // namespace hy::ui
