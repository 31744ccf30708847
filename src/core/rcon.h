#pragma once

#include "core/exchange_timeouts.h"
#include <QString>

// A client of the game's remote console (RCON): one connection per command, closed
// afterwards. Every step has a time-limit, so a call always ends, with the reply or
// with hy::Error, also against a server that accepts and never answers. Safe to call
// from several threads at once.
namespace hy::rcon {

using Timeouts = ExchangeTimeouts;

// Connects, logs in with `password`, sends `command` and returns the whole reply
// (collected over as many packets as the server splits it into).
QString command(const QString& host, int port, const QString& password, const QString& command,
                const Timeouts& timeouts = {});

} // namespace hy::rcon
