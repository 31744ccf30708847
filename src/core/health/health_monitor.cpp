#include "core/health/health_monitor.h"

#include "core/backup/world_hold.h"
#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/base/log.h"
#include "core/net/net.h"
#include "core/rcon/mc_control.h"
#include "core/run/launch.h"
#include "core/run/server_start.h"
#include "core/server/health_settings.h"
#include "core/server/server_manager.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace hy::health_monitor {

namespace {

qint64 wall_now() { return QDateTime::currentMSecsSinceEpoch(); }

qint64 steady_now()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QStringList port_holders(int port)
{
    QStringList out;
    for (const auto& l : net::find_listeners(port))
        out.append(net::listener_line(l));
    return out;
}

} // namespace

HealthMonitor& HEALTH()
{
    static HealthMonitor* monitor = new HealthMonitor; // lives to the end of the process
    return *monitor;
}

HealthMonitor::HealthMonitor(QObject* parent) : QObject(parent)
{
    m_timer = new QTimer(this);
    m_timer->setInterval(m_timing.tick_ms);
    connect(m_timer, &QTimer::timeout, this, &HealthMonitor::check_now);
    m_timer->start();
    connect(&world_hold::EVENTS(), &world_hold::Events::held, this, &HealthMonitor::_world_held);
    connect(&world_hold::EVENTS(), &world_hold::Events::released, this, &HealthMonitor::_world_released);
}

HealthMonitor::~HealthMonitor() = default;

void HealthMonitor::set_timing(const Timing& timing)
{
    m_timing = timing;
    m_timer->setInterval(m_timing.tick_ms);
}

Health HealthMonitor::health(const QString& id) const
{
    const auto it = m_watches.constFind(id);
    return it == m_watches.constEnd() ? Health{} : it->health;
}

QString HealthMonitor::restart_text(const Health& h, qint64 now_ms)
{
    if (h.gave_up)
        return i18n::tr("health_monitor", "Crashed %1 times in 10 minutes — not restarting").arg(h.crashes_in_window);
    if (h.restart_held)
        return i18n::tr("health_monitor", "Restart paused while you restore, regenerate or delete");
    if (h.restart_at_ms) {
        const qint64 s = std::max<qint64>(0, (*h.restart_at_ms - now_ms + 999) / 1000);
        return i18n::tr("health_monitor", "Restarting in %1 s").arg(s);
    }
    return {};
}

void HealthMonitor::check_now()
{
    std::vector<std::pair<QString, runtime::RunningServerPtr>> rows;
    QStringList dirs;
    for (const QString& id : runtime::REGISTRY.list_running_ids()) {
        if (auto row = runtime::REGISTRY.get(id)) {
            dirs.append(row->server_dir);
            rows.emplace_back(id, std::move(row));
        }
    }
    // One walk over the process table for every ping of this tick.
    const auto scan = std::make_shared<server_poll::SharedScan>(dirs);
    for (const auto& [id, row] : rows)
        _look_at(id, row, scan);
}

void HealthMonitor::_look_at(const QString& id, const runtime::RunningServerPtr& row,
                             const std::shared_ptr<server_poll::SharedScan>& scan)
{
    Watch& w = m_watches[id];
    if (w.row != row) {
        // A new start of the server, by a restart or by the user.
        w.row = row;
        w.handled = false;
        w.ping_inflight = false;
        w.java_seen = false;
        w.hang_reported = false;
        w.hang = {};
        w.port.reset();
        try {
            if (const auto entry = server_manager::get_server(id))
                w.port = server_manager::port(*entry);
        } catch (...) {
            log::dropped(log::health(), "reading the catalogue for a start's status pings");
            // An unreadable catalogue: no status pings for this start.
        }
        _cancel_restart(w);
        if (w.health.state != State::Fine || w.health.why) {
            w.health.state = State::Fine;
            w.health.restarted = true;
            w.health.gave_up = false;
        }
        Q_EMIT changed(id);
    }

    if (w.handled)
        return; // its end was dealt with; a row's child never runs again
    const runtime::Outcome o = runtime::outcome(*row);
    if (o.kind == runtime::EndKind::Running) {
        _ping(id, w, scan ? scan : std::make_shared<server_poll::SharedScan>(QStringList{row->server_dir}));
        return;
    }
    w.handled = true;
    switch (o.kind) {
    case runtime::EndKind::Crashed: _crashed(id, w, o); break;
    case runtime::EndKind::Stopped:
        if (o.reason == runtime::StopReason::Hang)
            break; // the hang's own handling decides what follows
        [[fallthrough]];
    case runtime::EndKind::StoppedInGame:
        w.history.push_back({steady_now(), restart_policy::EventKind::UserStop});
        _cancel_restart(w);
        w.health = Health{};
        Q_EMIT changed(id);
        break;
    case runtime::EndKind::Running: break;
    }
}

void HealthMonitor::_crashed(const QString& id, Watch& w, const runtime::Outcome& o)
{
    bool came_up = w.hang.answered_once;
    if (!came_up) {
        const QStringList lines = w.row->log.copy();
        came_up = std::any_of(lines.begin(), lines.end(),
                              [](const QString& l) { return l.contains(QLatin1String("]: Done (")); });
    }
    w.health = Health{};
    w.health.state = State::Crashed;
    w.health.at_ms = wall_now();
    w.health.exit_code = o.exit_code;
    w.health.failed_start = !came_up;
    if (came_up) {
        w.history.push_back({steady_now(), restart_policy::EventKind::Crash});
        _decide(id, w);
    }

    // The explanation comes from the files a moment later.
    const auto row = w.row;
    const bool pack = row->kind != QLatin1String("vanilla");
    const bool java_seen = w.java_seen;
    const int port = w.port.value_or(server_manager::DEFAULT_PORT);
    ui_post::run_detached([box = m_inbox.mailbox(), this, id, row, pack, java_seen, port] {
        crash_explain::Evidence e = crash_explain::gather(row->server_dir, row->log.copy(), row->started_ms);
        e.pack = pack;
        e.java_seen = java_seen;
        crash_explain::Explanation x = crash_explain::explain(e);
        if (x.cause == crash_explain::Cause::PortInUse) {
            e.port_holders = port_holders(port);
            x = crash_explain::explain(e);
        }
        box->post([this, id, row, x] {
            Watch& now = m_watches[id];
            if (now.row != row || now.health.state != State::Crashed)
                return;
            now.health.why = x;
            Q_EMIT changed(id);
        });
    });
    Q_EMIT changed(id);
}

void HealthMonitor::_decide(const QString& id, Watch& w)
{
    w.history = restart_policy::pruned(std::move(w.history));
    const auto entry = server_manager::get_server(id);
    if (!entry || !health_settings::restart_on_crash(*entry))
        return;
    const restart_policy::Decision d = restart_policy::decide(w.history);
    w.health.crashes_in_window = d.crashes_in_window;
    if (d.verdict == restart_policy::Verdict::GiveUp) {
        w.health.gave_up = true;
        return;
    }
    if (d.verdict != restart_policy::Verdict::Restart)
        return;
    _arm_restart(id, w, static_cast<qint64>(double(d.delay_ms) * m_timing.delay_scale));
}

void HealthMonitor::_arm_restart(const QString& id, Watch& w, qint64 delay_ms)
{
    _cancel_restart(w);
    if (world_hold::is_held(id)) {
        w.held_delay_ms = delay_ms;
        w.health.restart_held = true;
        return;
    }
    w.restart_timer = new QTimer(this);
    w.restart_timer->setSingleShot(true);
    connect(w.restart_timer, &QTimer::timeout, this, [this, id] { _restart(id); });
    w.restart_timer->start(static_cast<int>(delay_ms));
    w.health.restart_at_ms = wall_now() + delay_ms;
}

void HealthMonitor::_cancel_restart(Watch& w)
{
    if (w.restart_timer) {
        w.restart_timer->stop();
        w.restart_timer->deleteLater();
        w.restart_timer = nullptr;
    }
    w.health.restart_at_ms.reset();
    w.held_delay_ms.reset();
    w.health.restart_held = false;
}

void HealthMonitor::_world_held(const QString& id)
{
    const auto it = m_watches.find(id);
    if (it == m_watches.end() || !it->restart_timer)
        return;
    const qint64 left = std::max(0, it->restart_timer->remainingTime());
    _arm_restart(id, *it, left); // paused, since the server is held now
    Q_EMIT changed(id);
}

void HealthMonitor::_world_released(const QString& id, bool done)
{
    const auto it = m_watches.find(id);
    if (it == m_watches.end() || !it->held_delay_ms)
        return;
    const qint64 left = *it->held_delay_ms;
    _cancel_restart(*it);
    if (!done)
        _arm_restart(id, *it, left);
    Q_EMIT changed(id);
}

void HealthMonitor::_restart(const QString& id)
{
    Watch& w = m_watches[id];
    if (world_hold::is_held(id)) {
        _arm_restart(id, w, 0); // goes ahead once the world action has ended
        Q_EMIT changed(id);
        return;
    }
    _cancel_restart(w);
    Q_EMIT changed(id);
    if (runtime::REGISTRY.is_running(id))
        return; // started meanwhile
    const auto entry = server_manager::get_server(id);
    if (!entry || !health_settings::restart_on_crash(*entry))
        return;
    try {
        if (const auto proc = launch::find_server_proc(server_manager::path(*entry)); proc && proc->is_running())
            return; // running already, from outside this run
    } catch (...) {
        log::dropped(log::health(), "process discovery before a restart");
        // Process discovery failed: the start below finds out.
    }
    try {
        const auto started = server_start::start(*entry);
        if (started.entry != *entry)
            Q_EMIT entry_changed(id);
        _look_at(id, started.row);
    } catch (const std::exception& e) {
        crash_explain::Explanation x;
        x.sentence = i18n::tr("health_monitor", "The server could not be started again.");
        x.action = error_text(e);
        w.health.why = x;
        w.health.gave_up = false;
        Q_EMIT changed(id);
    }
}

void HealthMonitor::_ping(const QString& id, Watch& w, std::shared_ptr<server_poll::SharedScan> scan)
{
    if (w.ping_inflight || !w.port)
        return;
    w.ping_inflight = true;
    const int port = *w.port;
    const auto row = w.row;
    ui_post::run_detached([box = m_inbox.mailbox(), this, id, row, port, scan = std::move(scan)] {
        bool answered = false;
        bool java = false;
        // The process first: the pings of one tick then share the walk made as they
        // begin, whichever of them waits longest for its answer.
        try {
            const auto proc = scan->find(row->server_dir);
            java = proc && proc->is_running();
        } catch (...) {
            log::dropped(log::health(), "process discovery for a status ping");
        }
        try {
            mc_control::query_status(QStringLiteral("127.0.0.1"), port);
            answered = true;
        } catch (...) {
            log::expected(log::health(), "the status ping");
        }
        box->post([this, id, row, answered, java] { _ping_result(id, row, answered, java); });
    });
}

void HealthMonitor::_ping_result(const QString& id, const runtime::RunningServerPtr& row, bool answered,
                                 bool java_running)
{
    Watch& w = m_watches[id];
    if (w.row != row)
        return;
    w.ping_inflight = false;
    if (java_running)
        w.java_seen = true;
    // A server being stopped stops answering on purpose (it may take long to save).
    if (runtime::outcome(*row).kind != runtime::EndKind::Running || row->stop_reason.load() != 0)
        return;
    if (w.hang_reported) {
        // Not stopped (the restart switch is off): shown until it answers again.
        if (answered) {
            w.hang_reported = false;
            w.hang = {};
            w.health = Health{};
            Q_EMIT changed(id);
        }
        return;
    }
    w.hang = hang_watch::observe(w.hang, answered, steady_now());
    // Only while its Java runs: a pack's script between two Javas is not a hang.
    if (java_running && hang_watch::not_responding(w.hang, steady_now(), m_timing.hang_window_ms))
        _hung(id, w);
}

void HealthMonitor::_hung(const QString& id, Watch& w)
{
    w.hang_reported = true;
    w.health = Health{};
    w.health.state = State::NotResponding;
    w.health.at_ms = wall_now() - (steady_now() - w.hang.failing_since.value_or(steady_now()));
    w.health.why = crash_explain::not_responding(static_cast<int>(m_timing.hang_window_ms / 1000));
    Q_EMIT changed(id);

    const auto entry = server_manager::get_server(id);
    if (!entry || !health_settings::restart_on_crash(*entry))
        return; // shown until it answers again (see _ping_result)

    server_stop::StopTarget target = server_stop::target_of(id, server_manager::path(*entry));
    target.reason = runtime::StopReason::Hang;
    runtime::REGISTRY.mark_stop(id, runtime::StopReason::Hang);
    const auto row = w.row;
    const auto timing = m_timing.stop;
    ui_post::run_detached([box = m_inbox.mailbox(), this, id, row, target, timing] {
        server_stop::stop(target, timing);
        box->post([this, id, row] {
            Watch& now = m_watches[id];
            if (now.row != row)
                return; // started again meanwhile
            now.history.push_back({steady_now(), restart_policy::EventKind::Crash});
            _decide(id, now);
            Q_EMIT changed(id);
        });
    });
}

} // namespace hy::health_monitor
