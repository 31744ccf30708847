#pragma once

#include "core/server_manager.h"
#include "core/server_poll.h"
#include "core/ui_post.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTimer;
class QVBoxLayout;

namespace hy::ui {

class LogView;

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
// port-forwarded servers), live figures, and the tabs (console, configuration,
// advanced). It polls its server every two seconds from construction to the end of the
// run, shown or not, and holds the power control that the window's top-bar button
// mirrors while this page owns it. UI thread only; slow work runs on detached threads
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
    QTimer* timer = nullptr;
    _Poller* _poller = nullptr;
    bool _poll_inflight = false;
    QStringList _last_log; // the lines of the previous update

    // Holds the power state (text, style, enabled); never shown, in no layout.
    QPushButton* btn_power = nullptr;
    QPointer<QPushButton> _ext_power; // the top-bar button while this page holds it

public Q_SLOTS:
    // Starts one background poll unless one is in flight (the request is then dropped).
    void refresh();
    void _apply_update(const hy::server_poll::StatusSnapshot& s);
    void power_clicked();
    void _finish_starting();
    // Starts the stop on a worker and returns at once; the page is told when it ends.
    void stop();
    // The public address lookup's result.
    void apply(const std::optional<QString>& address);

private:
    void _build_header(QVBoxLayout* root);
    void _build_address_row(QVBoxLayout* root);
    void _build_stats(QVBoxLayout* root);
    void _build_tabs(QVBoxLayout* root);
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
};

} // namespace hy::ui
