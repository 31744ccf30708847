#include "core/health/health_display.h"

#include "core/base/i18n.h"

namespace hy::health_display {

Shown shown(const health_monitor::Health& h, bool running, bool stopping)
{
    Shown s;
    s.state = running ? QStringLiteral("online") : QStringLiteral("offline");
    if (h.state == health_monitor::State::NotResponding) {
        s.sign = QStringLiteral("⚠");
        s.words = i18n::tr("health_display", "Not responding");
        s.health = QStringLiteral("hung");
    } else if (h.state == health_monitor::State::Crashed && !running && !h.failed_start) {
        s.sign = QStringLiteral("✖");
        s.words = i18n::tr("health_display", "Crashed");
        s.health = QStringLiteral("crashed");
    } else if (running && stopping) {
        s.sign = QStringLiteral("⏳");
        s.words = i18n::tr("health_display", "Saving the world…");
    } else if (running) {
        s.sign = QStringLiteral("●");
        s.words = i18n::tr("health_display", "ONLINE");
    } else {
        s.sign = QStringLiteral("○");
        s.words = i18n::tr("health_display", "OFFLINE");
    }
    s.reason = s.trouble() || (h.state == health_monitor::State::Crashed && !running);
    s.reason_health = s.trouble() ? s.health : s.reason ? QStringLiteral("crashed") : QString();
    return s;
}

} // namespace hy::health_display
