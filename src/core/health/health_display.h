#pragma once

#include "core/health/health_monitor.h"

#include <QString>

// How a server's state shows on its card and on its page: one decision from its health
// (what the monitor knows) and whether its process runs, so that the two never tell
// different stories. The widgets only show it.
namespace hy::health_display {

struct Shown {
    QString sign;   // "●" online, "○" offline, "✖" crashed, "⚠" not responding
    QString words;  // "ONLINE", "OFFLINE", "Crashed", "Not responding" (translated)
    QString state;  // the theme's "state": "online" or "offline", whatever the health
    QString health; // the theme's "health" of the state: "crashed", "hung", or empty
    // Why it is not running is worth a line of its own (the card's, the page's panel):
    // a crash, a hang, or a start that failed; its theme "health" is `reason_health`.
    bool reason = false;
    QString reason_health;

    bool trouble() const { return !health.isEmpty(); }
    // The sign and the words with `gap` between them (the card takes one space, the
    // page's badge two).
    QString text(const QString& gap) const { return sign + gap + words; }
};

// Not responding wins; a crash shows while the process does not run (a restart that
// brought it back shows it online); otherwise online or offline. A start that failed
// shows offline (it was told as it failed), with its reason. A server asked to stop
// that still runs is saving its world ("⏳ Saving the world…", online).
Shown shown(const health_monitor::Health& health, bool running, bool stopping = false);

} // namespace hy::health_display
