#pragma once

#include <QString>
#include <QtGlobal>

// What a server page's power control shows and does, as a function of what has
// happened to it: clicks, a start that failed, the end of a start's grace period, the
// end of a stop and poll results. The page holds one PowerControl, feeds it the
// events, shows its button and carries out the steps it returns.
namespace hy::power_state {

// The button's look: a start (green), a change under way (orange), a stop (red).
enum class Tone { Start, Busy, Stop };

// The name of a tone as the theme's rules know it: "green", "orange" or "red".
QString tone_name(Tone tone);

struct Button {
    QString caption;
    Tone tone = Tone::Start;
    bool enabled = true;
    bool operator==(const Button&) const = default;
};

// What a click asks the page to do.
enum class Action { None, Start, Stop };

struct PowerControl {
    Button button;         // "Start", green, enabled until the first poll result
    bool starting = false; // a start's grace period runs
    bool stopping = false; // the stop worker runs
    // Polls are numbered as they start. Once a stop has ended, only a poll started
    // after its end may decide the button; one started earlier saw the server still
    // running.
    quint64 poll_seq = 0;
    quint64 power_from_seq = 0;
    bool refresh_after_poll = false; // a stop ended while a poll ran: poll once more

    PowerControl();

    // A click, with whether the server's process runs now. During a grace period or a
    // stop it does nothing; on a running server it begins the stop (the page then
    // runs it); otherwise the page checks the port and calls start_begun().
    Action click(bool running);
    // The start was handed to the registry: the grace period begins.
    void start_begun();
    // The registry refused the start: the button is usable again and keeps its look
    // until the next poll result.
    void start_failed();
    // The grace period ended. Returns true: poll now.
    bool grace_over();
    // The start script ended by itself before its server ran: the grace period ends
    // and the button offers a start again.
    void script_ended();
    // A poll was started; returns its sequence number.
    quint64 poll_started();
    // The stop ended. Returns whether to poll now; with a poll in flight, the poll
    // after it is asked for by poll_result() instead.
    bool stop_finished(bool poll_in_flight);
    // The result of poll number `seq`: `running` is whether there is something to stop
    // (the server's Java, or this run's start script still running without it).
    // Returns whether to poll once more at once.
    bool poll_result(bool running, quint64 seq);
};

} // namespace hy::power_state
