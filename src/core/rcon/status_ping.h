#pragma once

#include "core/base/json_io.h"
#include "core/rcon/exchange_timeouts.h"

#include <QString>

// A client of the game's server list ping (status): one connection per call. Every
// step has a time-limit, so a call always ends, with the status or with hy::Error.
// Safe to call from several threads at once.
namespace hy::status_ping {

using Timeouts = ExchangeTimeouts;

// The server's status document: version, players {max, online, sample[{name, id}]},
// description, ... as the server sent it.
json_io::Json query(const QString& host, int port, const Timeouts& timeouts = {});

} // namespace hy::status_ping
