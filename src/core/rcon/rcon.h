#pragma once

#include "core/base/error.h"
#include "core/rcon/exchange_timeouts.h"

#include <QString>

#include <chrono>

// A client of the game's remote console (RCON): one connection per command, closed
// afterwards. Every step has a time-limit, so a call always ends, with the reply or
// with hy::Error, also against a server that accepts and never answers. Safe to call
// from several threads at once.
namespace hy::rcon {

using Timeouts = ExchangeTimeouts;

// What went wrong, for callers that explain a failure in their own words.
class RconError : public Error {
public:
    enum class Kind {
        Unreachable,   // nothing accepts connections on the port (or the connect failed)
        WrongPassword, // the server refused the log-in
        TimedOut,      // connected, but no answer within the time-limits
        Other,         // the connection broke, a malformed packet, a command too long
    };
    RconError(Kind kind, const QString& message, std::chrono::milliseconds waited = {})
        : Error(message), m_kind(kind), m_waited(waited)
    {
    }
    Kind kind() const { return m_kind; }
    // TimedOut: how long the answer was waited for.
    std::chrono::milliseconds waited() const { return m_waited; }

    // Whole seconds, with tenths below one second: "15", "0.8".
    static QString seconds_text(std::chrono::milliseconds t);

private:
    Kind m_kind;
    std::chrono::milliseconds m_waited;
};

struct Reply {
    QString text;
    // The connection broke after the first part of the reply, so more may have been
    // on its way: `text` is what arrived. (A server that closes the connection after
    // its reply, as after "stop", ends it cleanly: that reply is whole.)
    bool cut_off = false;
};

// Connects, logs in with `password`, sends `command` and returns the reply (collected
// over as many packets as the server splits it into). Throws RconError.
Reply exchange(const QString& host, int port, const QString& password, const QString& command,
               const Timeouts& timeouts = {});

// The reply's text alone, for callers that read it rather than show it.
QString command(const QString& host, int port, const QString& password, const QString& command,
                const Timeouts& timeouts = {});

} // namespace hy::rcon
