#include "core/run/power_state.h"

#include "core/base/i18n.h"

namespace hy::power_state {

QString tone_name(Tone tone)
{
    switch (tone) {
    case Tone::Start: return QStringLiteral("green");
    case Tone::Busy: return QStringLiteral("orange");
    case Tone::Stop: return QStringLiteral("red");
    }
    return {};
}

PowerControl::PowerControl() : button{i18n::tr("power_state", "Start"), Tone::Start, true} {}

Action PowerControl::click(bool running)
{
    if (starting || stopping)
        return Action::None;
    if (!running)
        return Action::Start;
    stopping = true;
    button = {i18n::tr("power_state", "Stopping..."), Tone::Busy, false};
    return Action::Stop;
}

void PowerControl::start_begun()
{
    starting = true;
    button = {i18n::tr("power_state", "Starting..."), Tone::Busy, false};
}

void PowerControl::start_failed()
{
    starting = false;
    button.enabled = true;
}

bool PowerControl::grace_over()
{
    starting = false;
    button.enabled = true;
    return true;
}

void PowerControl::script_ended()
{
    starting = false;
    button = {i18n::tr("power_state", "▶  Start"), Tone::Start, true};
}

quint64 PowerControl::poll_started() { return ++poll_seq; }

bool PowerControl::stop_finished(bool poll_in_flight)
{
    stopping = false;
    power_from_seq = poll_seq + 1;
    refresh_after_poll = poll_in_flight;
    return !poll_in_flight;
}

bool PowerControl::poll_result(bool running, quint64 seq)
{
    if (!starting && !stopping && seq >= power_from_seq) {
        if (running)
            button = {i18n::tr("power_state", "Stop"), Tone::Stop, true};
        else
            button = {i18n::tr("power_state", "▶  Start"), Tone::Start, true};
    }
    const bool again = refresh_after_poll;
    refresh_after_poll = false;
    return again;
}

} // namespace hy::power_state
