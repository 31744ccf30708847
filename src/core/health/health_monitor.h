#pragma once

#include "core/base/ui_post.h"
#include "core/health/crash_explain.h"
#include "core/health/hang_watch.h"
#include "core/health/restart_policy.h"
#include "core/run/runtime.h"
#include "core/run/server_poll.h"
#include "core/run/server_stop.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QTimer;

// Looks after the servers this run started, whether or not their page is open: tells a
// crash from a stop that was asked for, explains it, starts the server again after a
// crash (with a back-off, and not in a loop), and notices a server that stopped
// answering while its process runs. The decisions are the pure functions of
// crash_explain, restart_policy and hang_watch; this object only feeds them and acts.
// UI thread; the slow parts (reading logs, the status ping, process discovery, the
// stop of a hung server) run on detached threads whose results come back through a
// mailbox.
namespace hy::health_monitor {

enum class State {
    Fine,          // running, stopped as asked, or never started in this run
    Crashed,       // ended without being asked to
    NotResponding, // its process runs but it stopped answering
};

struct Health {
    State state = State::Fine;
    qint64 at_ms = 0;                              // wall clock: when it crashed, or when it stopped answering
    std::optional<crash_explain::Explanation> why; // comes a moment after the crash
    std::optional<int> exit_code;
    std::optional<qint64> restart_at_ms; // wall clock of a restart that is waiting
    // A restart whose countdown is paused while a world action holds the server.
    bool restart_held = false;
    bool gave_up = false; // too many crashes: no more restarts
    // Crashed before it ever came up (no answer to the status ping, no "Done" line):
    // a start that failed, explained but not restarted, since the next start would
    // fail the same way.
    bool failed_start = false;
    bool restarted = false; // running again after what `why` tells
    int crashes_in_window = 0;
};

struct Timing {
    int tick_ms = 2000;
    qint64 hang_window_ms = hang_watch::WINDOW_MS;
    double delay_scale = 1.0; // tests shorten the back-off with it
    server_stop::StopTiming stop;
};

class HealthMonitor : public QObject {
    Q_OBJECT
public:
    explicit HealthMonitor(QObject* parent = nullptr);
    ~HealthMonitor() override;

    void set_timing(const Timing& timing);
    Health health(const QString& server_id) const;

    // One look at every server now (the timer does it every tick_ms).
    void check_now();

    // The text of the restart line ("Restarting in 15 s", "Crashed 3 times in 10
    // minutes — not restarting", or that it is paused), empty when there is none.
    static QString restart_text(const Health& health, qint64 now_ms);

Q_SIGNALS:
    void changed(const QString& server_id);
    // The catalogue entry was rewritten (a pack's remembered RESTART); pages re-read it.
    void entry_changed(const QString& server_id);

private:
    struct Watch {
        runtime::RunningServerPtr row;
        bool handled = false; // its end has been dealt with
        bool ping_inflight = false;
        bool java_seen = false;
        bool hang_reported = false;
        // The port the status ping asks, read when the row is first seen: the server
        // listens where it was started, whatever the catalogue says later. None when
        // the server is no longer in the catalogue.
        std::optional<int> port;
        hang_watch::State hang;
        std::vector<restart_policy::Event> history;
        QTimer* restart_timer = nullptr;
        // The time a paused countdown still had to run (while a world action holds it).
        std::optional<qint64> held_delay_ms;
        Health health;
    };

    // `scan` is the process-table walk shared by the pings of one tick; none: the ping
    // makes its own.
    void _look_at(const QString& id, const runtime::RunningServerPtr& row,
                  const std::shared_ptr<server_poll::SharedScan>& scan = nullptr);
    void _crashed(const QString& id, Watch& w, const runtime::Outcome& o);
    void _ping(const QString& id, Watch& w, std::shared_ptr<server_poll::SharedScan> scan);
    void _ping_result(const QString& id, const runtime::RunningServerPtr& row, bool answered, bool java_running);
    void _hung(const QString& id, Watch& w);
    void _decide(const QString& id, Watch& w);
    void _restart(const QString& id);
    // Starts the restart's countdown, or keeps it paused while a world action holds the
    // server: its countdown goes on when the hold ends without changing anything.
    void _arm_restart(const QString& id, Watch& w, qint64 delay_ms);
    void _cancel_restart(Watch& w);
    void _world_held(const QString& id);
    void _world_released(const QString& id, bool done);

    Timing m_timing;
    QTimer* m_timer = nullptr;
    QHash<QString, Watch> m_watches;
    ui_post::Inbox m_inbox;
};

// The one monitor of the application, made on first use (on the UI thread).
HealthMonitor& HEALTH();

} // namespace hy::health_monitor
