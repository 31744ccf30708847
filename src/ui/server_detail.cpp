#include "ui/server_detail.h"

#include "core/address.h"
#include "core/error.h"
#include "core/i18n.h"
#include "core/launch.h"
#include "core/net.h"
#include "core/runtime.h"
#include "core/server_stop.h"
#include "core/text_io.h"
#include "ui/message_box.h"
#include "ui/server_grid.h"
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
#include <system_error>
#include <utility>
#include <thread>

namespace hy::ui {

namespace {

using json_io::integer;
using json_io::text;

const char* const kBadgeOnline = "font-size: 14px; font-weight: 700; color: #00d4aa;";
const char* const kBadgeOffline = "font-size: 14px; font-weight: 700; color: #4a5568;";
const char* const kNamesSome = "color: #00d4aa; font-size: 13px; padding: 4px 0; font-weight: 600;";
const char* const kNamesNone = "color: #5a6577; font-size: 13px; padding: 4px 0;";

QString dash() { return QStringLiteral("—"); }

// Every update sets the same styles again and again; a style sheet set anew re-polishes
// the widget even when it did not change (a label's setText checks by itself).
void set_style(QWidget* w, const QString& style)
{
    if (w->styleSheet() != style)
        w->setStyleSheet(style);
}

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
            dirs.append(text(page->entry, "path"));
    }
    if (dirs.isEmpty())
        return;
    const auto scan = std::make_shared<server_poll::SharedScan>(dirs);
    for (const auto& page : pages) {
        if (page)
            page->_start_poll(scan);
    }
}

// Milliseconds to the next multiple of the poll interval on the monotonic clock: every
// page's clock starts there, so that all of them tick in the same turn.
int ms_to_next_tick()
{
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    return int(ServerDetail::POLL_INTERVAL_MS - now % ServerDetail::POLL_INTERVAL_MS);
}

} // namespace

_Poller::_Poller(QObject* parent) : QObject(parent) {}

void _Poller::start(const server_poll::PollTarget& target)
{
    // The thread keeps only its copies and a share of the mailbox; `this` is used only
    // by the posted call, which runs on the UI thread while the poller lives.
    std::thread([box = _inbox.mailbox(), this, target] {
        auto snapshot = server_poll::poll(target);
        box->post([this, snapshot = std::move(snapshot)] { Q_EMIT updated(snapshot); });
    }).detach();
}

ServerDetail::ServerDetail(const QString& id, QWidget* parent) : QWidget(parent), server_id(id)
{
    auto found = server_manager::get_server(server_id);
    if (!found)
        throw Error(i18n::tr(QStringLiteral("Server not found")));
    entry = std::move(*found);
    setObjectName(QStringLiteral("ServerDetail"));
    _starting = false;

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 4, 8, 4);
    root->setSpacing(10);

    _build_header(root);
    _build_address_row(root);
    _build_stats(root);
    _build_tabs(root);

    btn_power = new QPushButton(i18n::tr(QStringLiteral("Start")), this);
    btn_power->setStyleSheet(_btn_style(QStringLiteral("green")));
    btn_power->hide();
    connect(btn_power, &QPushButton::clicked, this, &ServerDetail::power_clicked);
    // Only now, with every initial state set, may the tabs' widgets act.
    _connect_config_tab();
    _connect_advanced_tab();

    _start_timer = new QTimer(this);
    _start_timer->setSingleShot(true);
    _start_timer->setInterval(START_GRACE_MS);
    connect(_start_timer, &QTimer::timeout, this, &ServerDetail::_finish_starting);

    timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer); // coarse timers would drift apart from the other pages'
    connect(timer, &QTimer::timeout, this, &ServerDetail::_tick);
    _poller = new _Poller(this);
    connect(_poller, &_Poller::updated, this, &ServerDetail::_apply_update);
    _poll_inflight = false;
    _last_log.clear();

    if (text(entry, "exposure") == QLatin1String("portforward"))
        _fetch_public_ip_async();

    _start_clock();
    refresh();
}

void ServerDetail::_start_clock()
{
    // The first tick falls on the shared grid; from then on the interval keeps it there.
    timer->start(ms_to_next_tick());
}

void ServerDetail::_tick()
{
    if (timer->interval() != POLL_INTERVAL_MS)
        timer->setInterval(POLL_INTERVAL_MS);
    if (_poll_inflight || _hidden)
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
    if (!_hidden)
        return;
    // Back on screen: catch up at once, then tick with the other pages again.
    _hidden = false;
    _start_clock();
    refresh();
}

void ServerDetail::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    _hidden = true;
    timer->stop();
}

ServerDetail::~ServerDetail() = default; // the inboxes close: late results are dropped

void ServerDetail::_build_header(QVBoxLayout* root)
{
    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    auto* title = new QLabel(text(entry, "emoji", QStringLiteral("🧱")) + QStringLiteral("  ") + text(entry, "name"), this);
    title->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: 800; color: #ffffff;"));
    auto* kind = new QLabel(_format_kind(text(entry, "kind")), this);
    kind->setStyleSheet(
        QStringLiteral("font-size: 13px; color: #5a6577; font-weight: 600; background: transparent;"));
    lbl_state_badge = new QLabel(QStringLiteral("○  ") + i18n::tr(QStringLiteral("OFFLINE")), this);
    lbl_state_badge->setStyleSheet(QLatin1String(kBadgeOffline));
    header->addWidget(title);
    header->addWidget(kind);
    header->addStretch(1);
    header->addWidget(lbl_state_badge);
    root->addLayout(header);
}

void ServerDetail::_build_address_row(QVBoxLayout* root)
{
    public_ip_title = new QLabel(i18n::tr(QStringLiteral("Server address:")), this);
    public_ip_title->setStyleSheet(QStringLiteral("color:#7a8599; font-weight:800;"));
    public_ip_value = new QLabel(i18n::tr(QStringLiteral("Detecting...")), this);
    public_ip_value->setStyleSheet(QStringLiteral("font-size:26px; font-weight:950; color:#ffffff;"));
    public_ip_value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    public_ip_value->setTextFormat(Qt::PlainText); // an echo service's answer is never markup
    btn_copy_addr = new QPushButton(i18n::tr(QStringLiteral("📋 Copy")), this);
    btn_copy_addr->setStyleSheet(QStringLiteral(
        "QPushButton { background:#1a2438; border: 1px solid #1e2a3d; border-radius: 10px; padding: 8px 14px; "
        "font-weight:800; } QPushButton:hover{ border-color:#00d4aa; }"));
    btn_copy_addr->setEnabled(false);
    connect(btn_copy_addr, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(public_ip_value->text().trimmed());
    });

    if (text(entry, "exposure") != QLatin1String("portforward")) {
        // Not part of the page: the widgets stay hidden and no lookup runs.
        for (QWidget* w : std::initializer_list<QWidget*>{public_ip_title, public_ip_value, btn_copy_addr})
            w->hide();
        return;
    }
    public_ip_row = new QHBoxLayout;
    public_ip_row->addWidget(public_ip_title);
    public_ip_row->addWidget(public_ip_value);
    public_ip_row->addStretch(1);
    public_ip_row->addWidget(btn_copy_addr);
    root->addLayout(public_ip_row);
}

void ServerDetail::_build_stats(QVBoxLayout* root)
{
    auto* frame = new QFrame(this);
    frame->setStyleSheet(
        QStringLiteral("QFrame { background: #0d1219; border: 1px solid #1e2a3d; border-radius: 10px; padding: 4px; }"));
    auto* bar = new QHBoxLayout(frame);
    bar->setContentsMargins(12, 8, 12, 8);
    bar->setSpacing(24);

    const auto column = [&](const QString& caption) {
        auto* col = new QVBoxLayout;
        col->setSpacing(2);
        auto* value = new QLabel(dash(), frame);
        value->setObjectName(QStringLiteral("StatValue"));
        auto* label = new QLabel(i18n::tr(caption), frame);
        label->setObjectName(QStringLiteral("StatLabel"));
        col->addWidget(value);
        col->addWidget(label);
        bar->addLayout(col);
        return value;
    };
    const auto separator = [&] {
        auto* line = new QFrame(frame);
        line->setFrameShape(QFrame::VLine);
        line->setStyleSheet(QStringLiteral("color: #1e2a3d;"));
        bar->addWidget(line);
    };
    lbl_cpu_val = column(QStringLiteral("CPU"));
    separator();
    lbl_ram_val = column(QStringLiteral("RAM"));
    separator();
    lbl_players_val = column(QStringLiteral("PLAYERS"));
    separator();
    lbl_pid_val = column(QStringLiteral("PID"));
    bar->addStretch(1);
    root->addWidget(frame);
}

void ServerDetail::_build_tabs(QVBoxLayout* root)
{
    tabs = new QTabWidget(this);
    root->addWidget(tabs, 1);

    auto* console = new QWidget(tabs);
    auto* layout = new QVBoxLayout(console);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(_section(QStringLiteral("Players online")));
    lbl_names = new QLabel(i18n::tr(QStringLiteral("Nobody online")), console);
    lbl_names->setWordWrap(true);
    lbl_names->setStyleSheet(QLatin1String(kNamesNone));
    layout->addWidget(lbl_names);
    list_players = new QListWidget(console);
    list_players->setMaximumHeight(100);
    layout->addWidget(list_players);
    layout->addWidget(_section(QStringLiteral("Server output")));
    log_view = new LogView(console);
    layout->addWidget(log_view, 1);
    _build_console_tools(layout, console);
    tabs->addTab(console, i18n::tr(QStringLiteral("📋  Console")));

    // The two tool tabs scroll when the window is too low for them, instead of
    // making the whole window taller than a small screen.
    const auto scrolling = [this](QWidget* content) {
        auto* area = new QScrollArea(tabs);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidget(content);
        return area;
    };
    tab_config = new QWidget;
    new QVBoxLayout(tab_config);
    _build_config_tab();
    tabs->addTab(scrolling(tab_config), i18n::tr(QStringLiteral("⚙️  Configuración")));
    tab_advanced = new QWidget;
    new QVBoxLayout(tab_advanced);
    _build_advanced_tab();
    tabs->addTab(scrolling(tab_advanced), i18n::tr(QStringLiteral("🔧  Advanced")));
    _build_graphs_tab();
    // Back on the console tab: bring the console up to date without waiting for a tick.
    connect(tabs, &QTabWidget::currentChanged, this, [this, console](int index) {
        if (tabs->widget(index) == console)
            refresh();
    });
}

QLabel* ServerDetail::_section(const QString& title)
{
    auto* label = new QLabel(i18n::tr(title), this);
    label->setObjectName(QStringLiteral("SectionHeader"));
    return label;
}

QString ServerDetail::_format_kind(const QString& kind) { return ServerCard::_format_kind(kind); }

std::optional<QString> ServerDetail::_rcon_pw() const
{
    const QString path = QDir(_path()).filePath(QStringLiteral("rcon_password.txt"));
    if (_path().isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    try {
        const QString pw = text_io::read_ascii(path).trimmed();
        if (pw.isEmpty())
            return std::nullopt;
        return pw;
    } catch (...) {
        return std::nullopt; // unreadable: as if there were none
    }
}

QString ServerDetail::_btn_style(const QString& colour)
{
    if (colour == QLatin1String("green"))
        return QStringLiteral(
            "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1a5c3a, stop:1 #145230); "
            "border: 1px solid #22804a; border-radius: 12px; padding: 10px 12px; font-weight: 800; color: #80ffb8; } "
            "QPushButton:hover { border-color: #30d070; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
            "stop:0 #1f6f42, stop:1 #186038); } QPushButton:disabled { opacity: 0.5; color: #4a7060; }");
    if (colour == QLatin1String("orange"))
        return QStringLiteral(
            "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6e4a12, stop:1 #5c3e10); "
            "border: 1px solid #a06a1a; border-radius: 12px; padding: 10px 12px; font-weight: 800; color: #ffc070; } "
            "QPushButton:disabled { opacity: 0.7; color: #7a6a40; }");
    if (colour == QLatin1String("red"))
        return QStringLiteral(
            "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6e2020, stop:1 #521818); "
            "border: 1px solid #a03030; border-radius: 12px; padding: 10px 12px; font-weight: 800; color: #ff8080; } "
            "QPushButton:hover { border-color: #ff6b6b; } QPushButton:disabled { opacity: 0.5; color: #7a4040; }");
    return {};
}

QString ServerDetail::_path() const { return text(entry, "path"); }

// ---- Polling ------------------------------------------------------------------------

void ServerDetail::refresh()
{
    if (_poll_inflight || _hidden)
        return; // a hidden page polls when it is shown again
    _start_poll(nullptr);
}

void ServerDetail::_start_poll(std::shared_ptr<server_poll::SharedScan> scan)
{
    if (_poll_inflight || _hidden)
        return;
    _poll_inflight = true;
    server_poll::PollTarget target;
    target.server_dir = _path();
    target.port = integer(entry, "port", 25565);
    target.rcon_port = integer(entry, "rcon_port", 25575);
    target.server_id = text(entry, "id");
    target.rcon_password = _rcon_pw();
    target.log_ring = _log_ring;
    target.log_seen = _log_end;
    target.scan = std::move(scan);
    try {
        _poller->start(target);
        ++_poll_seq;
    } catch (...) {
        _poll_inflight = false; // no thread now; the next tick tries again
    }
}

void ServerDetail::_apply_update(const StatusSnapshot& s)
{
    if (_hidden) {
        // Gone from the screen while the poll ran: nothing is shown, and the poll made
        // when the page is shown again brings everything up to date.
        _poll_inflight = false;
        _refresh_after_update = false;
        return;
    }
    try {
        const bool running = s.proc.value_or(false);
        lbl_state_badge->setText(running ? QStringLiteral("●  ") + i18n::tr(QStringLiteral("ONLINE"))
                                         : QStringLiteral("○  ") + i18n::tr(QStringLiteral("OFFLINE")));
        set_style(lbl_state_badge, QLatin1String(running ? kBadgeOnline : kBadgeOffline));

        if (running) {
            lbl_pid_val->setText(s.pid && *s.pid != 0 ? QString::number(*s.pid) : dash());
            lbl_cpu_val->setText(s.cpu ? QString::number(*s.cpu, 'f', 1) + QStringLiteral("%") : dash());
            lbl_ram_val->setText(s.ram_mb ? QString::number(*s.ram_mb, 'f', 0) + QStringLiteral(" MB") : dash());
        } else {
            lbl_pid_val->setText(dash());
            lbl_cpu_val->setText(dash());
            lbl_ram_val->setText(dash());
        }
        lbl_players_val->setText(s.online && s.maxp ? QStringLiteral("%1/%2").arg(*s.online).arg(*s.maxp) : dash());

        if (!s.names.isEmpty()) {
            lbl_names->setText(QStringLiteral("🟢  ") + s.names.join(QStringLiteral(", ")));
            set_style(lbl_names, QLatin1String(kNamesSome));
        } else {
            lbl_names->setText(i18n::tr(QStringLiteral("Nobody online")));
            set_style(lbl_names, QLatin1String(kNamesNone));
        }
        list_players->clear();
        list_players->addItems(s.names);
        _record_stats(s);

        if (!_starting && !_stopping && _poll_seq >= _power_from_seq) {
            if (running)
                _set_power(i18n::tr(QStringLiteral("Stop")), QStringLiteral("red"), true);
            else
                _set_power(i18n::tr(QStringLiteral("▶  Start")), QStringLiteral("green"), true);
        }

        if (s.log_ring != 0) {
            _show_console(s);
        } else if (s.log != _last_log) {
            _last_log = s.log;
            if (!s.log.isEmpty())
                log_view->set_lines(s.log);
        }
    } catch (...) {
        // Out of memory while showing: the next update tries again.
    }
    _poll_inflight = false;
    if (_refresh_after_update) {
        _refresh_after_update = false;
        refresh();
    }
}

void ServerDetail::_show_console(const StatusSnapshot& s)
{
    // On another tab the console is not on screen: it is brought up to date when its
    // tab is chosen.
    if (isVisible() && !log_view->isVisible())
        return;
    if (s.log_ring == _log_ring && s.log_first == _log_end) {
        log_view->append_lines(s.log); // what came since the last update; often nothing
        _log_end = s.log_end;
    } else if (!s.log.isEmpty()) {
        // Not a continuation: a new start of the server, or more lines than the ring
        // holds since the last update.
        log_view->set_lines(s.log);
        _log_ring = s.log_ring;
        _log_end = s.log_end;
    }
    // A new ring without lines yet leaves the console as it was.
}

// ---- Public address -----------------------------------------------------------------

void ServerDetail::_fetch_public_ip_async()
{
    address::fetch_public_ip_async(_inbox.mailbox(), [this](const std::optional<QString>& a) { apply(a); });
}

void ServerDetail::apply(const std::optional<QString>& address)
{
    if (address) {
        public_ip_value->setText(*address + QStringLiteral(":") + QString::number(integer(entry, "port", 25565)));
        btn_copy_addr->setEnabled(true);
    } else {
        public_ip_value->setText(QStringLiteral("No disponible"));
        btn_copy_addr->setEnabled(false);
    }
}

// ---- Power control ------------------------------------------------------------------

void ServerDetail::set_external_power_button(QPushButton* button)
{
    if (!button)
        return;
    QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
    _ext_power = button;
    _sync_power_buttons();
    connect(button, &QPushButton::clicked, this, &ServerDetail::power_clicked);
}

void ServerDetail::release_external_power_button() { _ext_power = nullptr; }

void ServerDetail::_sync_power_buttons()
{
    if (!_ext_power)
        return;
    _ext_power->setText(btn_power->text());
    _ext_power->setEnabled(btn_power->isEnabled());
    set_style(_ext_power, btn_power->styleSheet());
}

void ServerDetail::_set_power(const QString& label, const QString& colour, bool enabled)
{
    btn_power->setText(label);
    set_style(btn_power, _btn_style(colour));
    btn_power->setEnabled(enabled);
    _sync_power_buttons();
}

void ServerDetail::power_clicked()
{
    try {
        // A click during a start's grace period or while the stop runs does nothing.
        if (_starting || _stopping)
            return;
        bool running = false;
        try {
            const auto proc = launch::find_server_proc(_path());
            running = proc && proc->is_running();
        } catch (...) {
            running = false;
        }
        if (!running) {
            _start_server();
            return;
        }
        _stopping = true;
        _set_power(i18n::tr(QStringLiteral("Stopping...")), QStringLiteral("orange"), false);
        stop();
    } catch (...) {
        // Out of memory: the button keeps its state until the next update.
    }
}

void ServerDetail::_start_server()
{
    const int port = integer(entry, "port", 25565);
    const auto listeners = net::find_listeners(port);
    if (!listeners.empty()) {
        QStringList lines{i18n::tr(QStringLiteral("I cannot start because port %1 is already in use.")).arg(port),
                          QString(), i18n::tr(QStringLiteral("Listening processes:"))};
        for (const auto& l : listeners) {
            QString line = QStringLiteral("- PID ") + (l.pid ? QString::number(*l.pid) : QStringLiteral("?"));
            if (l.pid && !l.name.isEmpty())
                line += QStringLiteral(" (%1)").arg(l.name);
            lines.append(line);
        }
        lines << QString() << i18n::tr(QStringLiteral("Solution: stop the other server or change the port."));
        message_box::warning(this, i18n::tr(QStringLiteral("Port in use")), lines.join(QLatin1Char('\n')));
        return;
    }

    _starting = true;
    _set_power(i18n::tr(QStringLiteral("Starting...")), QStringLiteral("orange"), false);
    QString kind = text(entry, "kind");
    if (kind == QLatin1String("bmc5"))
        kind = QStringLiteral("modpack");
    try {
        runtime::REGISTRY.start(text(entry, "id"), kind, _path(), integer(entry, "ram_gb", 8));
    } catch (const std::exception& e) {
        message_box::critical(this, i18n::tr(QStringLiteral("Error")), error_text(e));
        _starting = false;
        btn_power->setEnabled(true); // text and style stay until the next update
        _sync_power_buttons();
    }
    _start_timer->start(); // restarted by every start: an earlier grace period ends here
}

void ServerDetail::_finish_starting()
{
    _starting = false;
    btn_power->setEnabled(true);
    _sync_power_buttons();
    refresh();
}

void ServerDetail::stop()
{
    server_stop::StopTarget target;
    target.server_id = text(entry, "id");
    target.server_dir = _path();
    target.rcon_port = integer(entry, "rcon_port", 25575);
    target.rcon_password = _rcon_pw();
    try {
        std::thread([box = _inbox.mailbox(), this, target] {
            server_stop::stop(target);
            box->post([this] { _stop_done(); });
        }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: stop here, with the window waiting.
        server_stop::stop(target);
        _stop_done();
    }
}

void ServerDetail::_stop_done()
{
    _stopping = false;
    _power_from_seq = _poll_seq + 1;
    if (_poll_inflight)
        _refresh_after_update = true; // that poll began before the end; another follows it
    else
        refresh();
}

} // namespace hy::ui
