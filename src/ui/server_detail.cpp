#include "ui/server_detail.h"

#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/base/log.h"
#include "core/base/text_io.h"
#include "core/health/health_display.h"
#include "core/health/health_monitor.h"
#include "core/installers/java_runtime.h"
#include "core/installers/pack_detect.h"
#include "core/net/address.h"
#include "core/net/net.h"
#include "core/run/launch.h"
#include "core/run/launcher_watch.h"
#include "core/run/runtime.h"
#include "core/run/server_start.h"
#include "core/run/server_stop.h"
#include "core/server/memory_limit.h"
#include "core/server/server_folder.h"
#include "core/server/server_kind.h"
#include "ui/install_progress.h"
#include "ui/message_box.h"
#include "ui/reachability_panel.h"
#include "ui/server_grid.h"
#include "ui/theme.h"
#include "ui/widgets/log_view.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>
#include <utility>

namespace hy::ui {

namespace {

QString dash() { return QStringLiteral("—"); }

// The pages whose clock ticked in this turn of the event loop. They are polled
// together once the turn's timers have all fired, with one walk over the process
// table for all their folders.
struct TickBatch {
    QList<QPointer<ServerDetail>> pages;
    bool scheduled = false;
};

TickBatch& tick_batch()
{
    static TickBatch batch;
    return batch;
}

void flush_tick_batch()
{
    TickBatch& batch = tick_batch();
    const auto pages = std::exchange(batch.pages, {});
    batch.scheduled = false;
    QStringList dirs;
    for (const auto& page : pages) {
        if (page)
            dirs.append(server_manager::path(page->entry()));
    }
    if (dirs.isEmpty())
        return;
    const auto scan = std::make_shared<server_poll::SharedScan>(dirs);
    for (const auto& page : pages) {
        if (page)
            page->_start_poll(scan);
    }
}

// Milliseconds to the next multiple of the poll interval on the monotonic clock (at
// least half an interval away): every page's clock is set there after each tick, so
// that all of them fall due at the same instant and fire in the same turn, however late
// one turn ran.
int ms_to_next_tick()
{
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    const int left = int(ServerDetail::POLL_INTERVAL_MS - now % ServerDetail::POLL_INTERVAL_MS);
    return left < ServerDetail::POLL_INTERVAL_MS / 2 ? left + ServerDetail::POLL_INTERVAL_MS : left;
}

} // namespace

Poller::Poller(QObject* parent) : QObject(parent) {}

void Poller::start(const server_poll::PollTarget& target)
{
    // The thread keeps only its copies and a share of the mailbox; `this` is used only
    // by the posted call, which runs on the UI thread while the poller lives.
    ui_post::run_then(
        m_inbox.mailbox(), [target] { return server_poll::poll(target); },
        [this](const StatusSnapshot& snapshot) { Q_EMIT updated(snapshot); });
}

ServerDetail::ServerDetail(const QString& id, QWidget* parent) : QWidget(parent), m_server_id(id)
{
    auto found = server_manager::get_server(m_server_id);
    if (!found)
        throw Error(i18n::tr("server_detail", "Server not found"));
    m_entry = std::move(*found);
    setObjectName(QStringLiteral("ServerDetail"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 4, 8, 4);
    root->setSpacing(10);

    _build_header(root);
    _build_address_row(root);
    _build_health_panel(root);
    _build_stats(root);
    _build_tabs(root);

    m_btn_power = new QPushButton(this);

    m_btn_power->setObjectName(QStringLiteral("PowerState"));
    m_btn_power->hide();
    _show_power();
    connect(m_btn_power, &QPushButton::clicked, this, &ServerDetail::power_clicked);
    // Only now, with every initial state set, may the tabs' widgets act.
    _connect_config_tab();
    _connect_advanced_tab();

    m_start_timer = new QTimer(this);
    m_start_timer->setSingleShot(true);
    m_start_timer->setInterval(START_GRACE_MS);
    connect(m_start_timer, &QTimer::timeout, this, &ServerDetail::_finish_starting);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("PollTimer"));
    m_timer->setTimerType(Qt::PreciseTimer); // coarse timers would drift apart from the other pages'
    m_timer->setSingleShot(true);            // set again to the shared grid after every tick
    connect(m_timer, &QTimer::timeout, this, &ServerDetail::_tick);
    m_poller = new Poller(this);
    connect(m_poller, &Poller::updated, this, &ServerDetail::_apply_update);
    m_poll_inflight = false;
    m_last_log.clear();

    if (server_manager::is_port_forwarded(m_entry))
        _fetch_public_ip_async();

    _start_clock();
    refresh();
}

void ServerDetail::_start_clock() { m_timer->start(ms_to_next_tick()); }

void ServerDetail::_tick()
{
    if (m_hidden)
        return;
    _start_clock();
    if (m_poll_inflight)
        return; // the tick is dropped, not queued
    TickBatch& batch = tick_batch();
    batch.pages.append(this);
    if (!batch.scheduled) {
        batch.scheduled = true;
        // Posted to the application, which outlives every page: a page that goes
        // before the batch is polled is skipped, the others still are.
        QTimer::singleShot(0, QCoreApplication::instance(), &flush_tick_batch);
    }
}

void ServerDetail::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_hidden)
        return;
    // Back on screen: catch up at once, then tick with the other pages again.
    m_hidden = false;
    _start_clock();
    refresh();
}

void ServerDetail::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_hidden = true;
    m_timer->stop();
}

ServerDetail::~ServerDetail() = default; // the inboxes close: late results are dropped

void ServerDetail::_build_header(QVBoxLayout* root)
{
    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    auto* title =
        new QLabel(server_manager::emoji(m_entry) + QStringLiteral("  ") + server_manager::name(m_entry), this);
    title->setObjectName(QStringLiteral("PageTitle"));
    auto* kind = new QLabel(server_kind::label(m_entry), this);
    kind->setObjectName(QStringLiteral("PageKind"));
    // Offline until the first poll says otherwise (a crash already known shows at once).
    const auto shown = health_display::shown(health_monitor::HEALTH().health(m_server_id), false);
    m_lbl_state_badge = new QLabel(shown.text(QStringLiteral("  ")), this);
    m_lbl_state_badge->setObjectName(QStringLiteral("StateBadge"));
    theme::set_state(m_lbl_state_badge, "state", shown.state);
    theme::set_state(m_lbl_state_badge, "health", shown.health);
    header->addWidget(title);
    header->addWidget(kind);
    header->addStretch(1);
    header->addWidget(m_lbl_state_badge);
    root->addLayout(header);
}

void ServerDetail::_build_address_row(QVBoxLayout* root)
{
    m_public_ip_title = new QLabel(i18n::tr("server_detail", "Server address:"), this);
    m_public_ip_title->setObjectName(QStringLiteral("AddressTitle"));
    m_public_ip_value = new QLabel(i18n::tr("server_detail", "Detecting..."), this);
    m_public_ip_value->setObjectName(QStringLiteral("AddressValue"));
    m_public_ip_value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_public_ip_value->setTextFormat(Qt::PlainText); // an echo service's answer is never markup
    m_btn_copy_addr = new QPushButton(i18n::tr("server_detail", "📋 Copy"), this);
    m_btn_copy_addr->setObjectName(QStringLiteral("CopyAddress"));
    m_btn_copy_addr->setEnabled(false);
    connect(m_btn_copy_addr, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(m_public_ip_value->text().trimmed()); });

    if (!server_manager::is_port_forwarded(m_entry)) {
        // Not part of the page: the widgets stay hidden and no lookup runs.
        for (QWidget* w : std::initializer_list<QWidget*>{m_public_ip_title, m_public_ip_value, m_btn_copy_addr})
            w->hide();
        return;
    }
    m_public_ip_row = new QHBoxLayout;
    m_public_ip_row->addWidget(m_public_ip_title);
    m_public_ip_row->addWidget(m_public_ip_value);
    m_public_ip_row->addStretch(1);
    m_public_ip_row->addWidget(m_btn_copy_addr);
    root->addLayout(m_public_ip_row);
    // Whether friends can join at that address, and the router's port mapping.
    m_reach_panel = new ReachabilityPanel(m_entry, this);
    root->addWidget(m_reach_panel); // its first check runs once the public address is known
}

void ServerDetail::_build_stats(QVBoxLayout* root)
{
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("StatsBar"));
    auto* bar = new QHBoxLayout(frame);
    bar->setContentsMargins(12, 8, 12, 8);
    bar->setSpacing(24);

    const auto column = [&](const QString& caption) {
        auto* col = new QVBoxLayout;
        col->setSpacing(2);
        auto* value = new QLabel(dash(), frame);
        value->setObjectName(QStringLiteral("StatValue"));
        auto* label = new QLabel(caption, frame);
        label->setObjectName(QStringLiteral("StatLabel"));
        col->addWidget(value);
        col->addWidget(label);
        bar->addLayout(col);
        return value;
    };
    const auto separator = [&] {
        auto* line = new QFrame(frame);
        line->setFrameShape(QFrame::VLine);
        line->setObjectName(QStringLiteral("StatsSeparator"));
        bar->addWidget(line);
    };
    m_lbl_cpu_val = column(i18n::tr("server_detail", "CPU"));
    separator();
    m_lbl_ram_val = column(i18n::tr("server_detail", "RAM"));
    separator();
    m_lbl_players_val = column(i18n::tr("server_detail", "PLAYERS"));
    separator();
    m_lbl_pid_val = column(i18n::tr("server_detail", "PID"));
    bar->addStretch(1);
    root->addWidget(frame);
}

void ServerDetail::_build_tabs(QVBoxLayout* root)
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageTabs"));
    root->addWidget(m_tabs, 1);

    auto* console = new QWidget(m_tabs);
    auto* layout = new QVBoxLayout(console);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(_section(i18n::tr("server_detail", "Players online")));
    m_lbl_names = new QLabel(i18n::tr("server_detail", "Nobody online"), console);
    m_lbl_names->setWordWrap(true);
    m_lbl_names->setTextFormat(Qt::PlainText); // player names are free text in offline mode
    m_lbl_names->setObjectName(QStringLiteral("PlayerNames"));
    theme::set_state(m_lbl_names, "state", QStringLiteral("none"));
    layout->addWidget(m_lbl_names);
    m_list_players = new QListWidget(console);
    m_list_players->setObjectName(QStringLiteral("PlayerList"));
    m_list_players->setMaximumHeight(100);
    layout->addWidget(m_list_players);
    layout->addWidget(_section(i18n::tr("server_detail", "Server output")));
    m_log_view = new LogView(console);
    m_log_view->setObjectName(QStringLiteral("Console"));
    layout->addWidget(m_log_view, 1);
    _build_console_tools(layout, console);
    m_tabs->addTab(console, i18n::tr("server_detail", "📋  Console"));

    // The two tool tabs scroll when the window is too low for them, instead of
    // making the whole window taller than a small screen.
    const auto scrolling = [this](QWidget* content) {
        auto* area = new QScrollArea(m_tabs);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidget(content);
        return area;
    };
    m_tab_config = new QWidget;
    m_tab_config->setObjectName(QStringLiteral("ConfigTab"));
    new QVBoxLayout(m_tab_config);
    _build_config_tab();
    m_tabs->addTab(scrolling(m_tab_config), i18n::tr("server_detail", "⚙️  Configuración"));
    m_tab_advanced = new QWidget;
    m_tab_advanced->setObjectName(QStringLiteral("AdvancedTab"));
    new QVBoxLayout(m_tab_advanced);
    _build_advanced_tab();
    m_tabs->addTab(scrolling(m_tab_advanced), i18n::tr("server_detail", "🔧  Advanced"));
    _build_graphs_tab();
    // Back on the console tab: bring the console up to date without waiting for a tick.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this, console](int index) {
        if (m_tabs->widget(index) == console)
            refresh();
    });
}

QLabel* ServerDetail::_section(const QString& title)
{
    auto* label = new QLabel(title, this);
    label->setObjectName(QStringLiteral("SectionHeader"));
    return label;
}

QString ServerDetail::_format_kind(const QString& kind) { return ServerCard::_format_kind(kind); }

QString ServerDetail::_path() const { return server_manager::path(m_entry); }

bool ServerDetail::_refuse_missing_entry()
{
    const auto why = server_manager::entry_problem(m_server_id);
    if (!why)
        return false;
    message_box::critical(this, i18n::tr("server_detail", "Error"), *why);
    return true;
}

// ---- Polling ------------------------------------------------------------------------

void ServerDetail::refresh()
{
    if (m_poll_inflight || m_hidden)
        return; // a hidden page polls when it is shown again
    _start_poll(nullptr);
}

void ServerDetail::_start_poll(std::shared_ptr<server_poll::SharedScan> scan)
{
    if (m_poll_inflight || m_hidden)
        return;
    m_poll_inflight = true;
    server_poll::PollTarget target;
    target.server_dir = _path();
    target.port = server_manager::port(m_entry);
    target.rcon_port = server_manager::rcon_port(m_entry);
    target.server_id = server_manager::id(m_entry);
    target.rcon_password = server_folder::read_rcon_password(_path());
    target.log_ring = m_log_ring;
    target.log_seen = m_log_end;
    target.scan = std::move(scan);
    m_poller->start(target);
    m_power.poll_started();
}

void ServerDetail::_apply_update(const StatusSnapshot& s)
{
    if (m_hidden) {
        // Gone from the screen while the poll ran: nothing is shown, and the poll made
        // when the page is shown again brings everything up to date.
        m_poll_inflight = false;
        m_power.refresh_after_poll = false;
        return;
    }
    const bool running = s.proc.value_or(false);
    if (m_power.starting && server_poll::start_settled(s)) {
        // Up and answering: no need to wait out the grace period.
        m_start_timer->stop();
        m_power.grace_over();
        if (m_reach_panel)
            m_reach_panel->server_started();
    }
    // Only one poll runs at a time: this result is that of the poll counted last.
    // A start script that runs without its Java (a restart loop) can be stopped too.
    const bool poll_again = m_power.poll_result(launcher_watch::offers_stop(s), m_power.poll_seq);
    try {
        _show_state_badge(running);

        if (running) {
            m_lbl_pid_val->setText(s.pid && *s.pid != 0 ? QString::number(*s.pid) : dash());
            m_lbl_cpu_val->setText(s.cpu ? QString::number(*s.cpu, 'f', 1) + QStringLiteral("%") : dash());
            m_lbl_ram_val->setText(s.ram_mb ? QString::number(*s.ram_mb, 'f', 0) + QStringLiteral(" MB") : dash());
        } else {
            m_lbl_pid_val->setText(dash());
            m_lbl_cpu_val->setText(dash());
            m_lbl_ram_val->setText(dash());
        }
        m_lbl_players_val->setText(s.online && s.maxp ? QStringLiteral("%1/%2").arg(*s.online).arg(*s.maxp) : dash());

        if (!s.names.isEmpty()) {
            m_lbl_names->setText(QStringLiteral("🟢  ") + s.names.join(QStringLiteral(", ")));
            theme::set_state(m_lbl_names, "state", QStringLiteral("some"));
        } else {
            m_lbl_names->setText(i18n::tr("server_detail", "Nobody online"));
            theme::set_state(m_lbl_names, "state", QStringLiteral("none"));
        }
        m_list_players->clear();
        m_list_players->addItems(s.names);
        _record_stats(s);

        _show_power();

        if (s.log_ring != 0) {
            _show_console(s);
        } else if (s.log != m_last_log) {
            m_last_log = s.log;
            if (!s.log.isEmpty())
                m_log_view->set_lines(s.log);
        }
        _watch_script(s);
    } catch (...) {
        log::dropped(log::ui(), "showing a poll's result");
        // Out of memory while showing: the next update tries again.
    }
    m_poll_inflight = false;
    if (poll_again)
        refresh();
}

// A start script that ends by itself before its server ran (a question it asked on
// its empty standard input, say) must not look like a plain stop: once the console
// shows its last lines, the grace period ends and the error is shown.
void ServerDetail::_watch_script(const StatusSnapshot& s)
{
    if (!m_watched_script || s.launcher_pid != m_watched_script)
        return;
    if (s.proc.value_or(false))
        m_script_java_seen = true;
    if (!s.launcher_exit)
        return;
    const auto text = launcher_watch::ended_script_text(s, m_script_java_seen);
    m_watched_script.reset(); // told once
    if (!text)
        return;
    m_start_timer->stop();
    m_power.script_ended();
    _show_power();
    message_box::critical(this, i18n::tr("server_detail", "Error"), *text);
}

void ServerDetail::_show_console(const StatusSnapshot& s)
{
    // On another tab the console is not on screen: it is brought up to date when its
    // tab is chosen.
    if (isVisible() && !m_log_view->isVisible())
        return;
    if (s.log_ring == m_log_ring && s.log_first == m_log_end) {
        m_log_view->append_lines(s.log); // what came since the last update; often nothing
        m_log_end = s.log_end;
    } else if (!s.log.isEmpty()) {
        // Not a continuation: a new start of the server, or more lines than the ring
        // holds since the last update.
        m_log_view->set_lines(s.log);
        m_log_ring = s.log_ring;
        m_log_end = s.log_end;
    }
    // A new ring without lines yet leaves the console as it was.
}

// ---- Public address -----------------------------------------------------------------

void ServerDetail::_fetch_public_ip_async()
{
    address::fetch_public_ip_async(m_inbox.mailbox(), [this](const std::optional<QString>& a) { apply(a); });
}

void ServerDetail::apply(const std::optional<QString>& address)
{
    if (address) {
        m_public_ip_value->setText(*address + QStringLiteral(":") + QString::number(server_manager::port(m_entry)));
        m_btn_copy_addr->setEnabled(true);
    } else {
        m_public_ip_value->setText(i18n::tr("server_detail", "No disponible"));
        m_btn_copy_addr->setEnabled(false);
    }
    if (m_reach_panel)
        m_reach_panel->set_public_address(address);
}

// ---- Power control ------------------------------------------------------------------

void ServerDetail::set_external_power_button(QPushButton* button)
{
    if (!button)
        return;
    QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
    m_ext_power = button;
    _sync_power_buttons();
    connect(button, &QPushButton::clicked, this, &ServerDetail::power_clicked);
}

QPushButton* ServerDetail::external_power_button() const { return m_ext_power; }

void ServerDetail::release_external_power_button() { m_ext_power = nullptr; }

void ServerDetail::_sync_power_buttons()
{
    if (!m_ext_power)
        return;
    m_ext_power->setText(m_btn_power->text());
    m_ext_power->setEnabled(m_btn_power->isEnabled());
    theme::set_state(m_ext_power, "tone", m_btn_power->property("tone").toString());
}

void ServerDetail::_show_power()
{
    m_btn_power->setText(m_power.button.caption);
    theme::set_state(m_btn_power, "tone", power_state::tone_name(m_power.button.tone));
    m_btn_power->setEnabled(m_power.button.enabled);
    _sync_power_buttons();
}

void ServerDetail::power_clicked()
{
    try {
        // A click during a start's grace period or while the stop runs does nothing.
        if (m_power.starting || m_power.stopping)
            return;
        bool running = false;
        try {
            const auto proc = launch::find_server_proc(_path());
            running = proc && proc->is_running();
        } catch (...) {
            log::dropped(log::ui(), "process discovery for the power button");
            running = false;
        }
        // This run's start script still running (a restart loop without a Java): the
        // click stops it rather than start a second one.
        if (!running)
            running = runtime::REGISTRY.is_running(server_manager::id(m_entry));
        switch (m_power.click(running)) {
        case power_state::Action::None: return;
        case power_state::Action::Start:
            if (!_refuse_missing_entry())
                _start_server();
            return;
        case power_state::Action::Stop:
            m_watched_script.reset(); // the script's end is this stop's doing
            _show_power();
            _show_state_badge(true); // saving its world until it has ended
            stop();
            return;
        }
    } catch (...) {
        log::dropped(log::ui(), "the power button's step");
        // Out of memory: the button keeps its state until the next update.
    }
}

bool ServerDetail::_runtime_ready()
{
    if (server_manager::launch_kind(m_entry) == QLatin1String("vanilla"))
        return true;
    const auto found = installers::pack_detect::detect(_path());
    const auto needed = installers::pack_detect::java_for_game(found.game_version);
    const auto have = installers::java_runtime::installed_major(_path());
    if (!needed || !have || *have >= *needed)
        return true;
    const QString title = i18n::tr("server_detail", "Java for this pack");
    const auto answer = message_box::question(
        this, title,
        i18n::tr("server_detail", "This pack is for Minecraft %1, which needs Java %2, and its folder holds Java %3, "
                                  "so it would not start.\n\nDownload Java %2 for it now? (The old one is kept in the "
                                  "server's deleted folder.)")
            .arg(found.game_version)
            .arg(*needed)
            .arg(*have));
    if (answer != QMessageBox::Yes)
        return false;
    InstallParams params;
    params.server_dir = _path();
    params.kind = QStringLiteral("runtime");
    params.java_major = *needed;
    run_installation(params, this);
    return installers::java_runtime::installed_major(_path()).value_or(0) >= *needed;
}

void ServerDetail::_start_server()
{
    if (!_runtime_ready())
        return;
    const int port = server_manager::port(m_entry);
    const auto listeners = net::find_listeners(port);
    if (!listeners.empty()) {
        message_box::warning(this, i18n::tr("server_detail", "Port in use"), net::port_in_use_text(port, listeners));
        return;
    }

    m_power.start_begun();
    _show_power();
    try {
        // A pack's remembered RESTART may be written into the entry on the way.
        auto started = server_start::start(m_entry);
        m_entry = std::move(started.entry);
        const auto& row = started.row;
        if (server_manager::launch_kind(m_entry) != QLatin1String("vanilla") && row && row->popen) {
            m_watched_script = row->popen->pid();
            m_script_java_seen = false;
        }
    } catch (const std::exception& e) {
        message_box::critical(this, i18n::tr("server_detail", "Error"), error_text(e));
        m_power.start_failed(); // text and style stay until the next update
        _show_power();
    }
    m_start_timer->start(); // restarted by every start: an earlier grace period ends here
}

void ServerDetail::_finish_starting()
{
    const bool poll = m_power.grace_over();
    _show_power();
    if (poll)
        refresh();
    if (m_reach_panel)
        m_reach_panel->server_started();
}

void ServerDetail::stop()
{
    server_stop::StopTarget target;
    target.server_id = server_manager::id(m_entry);
    target.server_dir = _path();
    target.rcon_port = server_manager::rcon_port(m_entry);
    target.rcon_password = server_folder::read_rcon_password(_path());
    ui_post::run_then(
        m_inbox.mailbox(), [target] { server_stop::stop(target); }, [this] { _stop_done(); });
}

void ServerDetail::_stop_done()
{
    // A poll in flight began before the end; another follows it.
    if (m_power.stop_finished(m_poll_inflight))
        refresh();
}

} // namespace hy::ui
