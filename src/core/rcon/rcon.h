#pragma once

#include "core/base/error.h"
#include "core/rcon/exchange_timeouts.h"

#include <QString>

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
    RconError(Kind kind, const QString& message) : Error(message), m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// Connects, logs in with `password`, sends `command` and returns the whole reply
// (collected over as many packets as the server splits it into). Throws RconError.
QString command(const QString& host, int port, const QString& password, const QString& command,
                const Timeouts& timeouts = {});

} // namespace hy::rcon
