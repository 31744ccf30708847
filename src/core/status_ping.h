#pragma once

#include "core/json_io.h"

#include <QString>

#include <chrono>

// A client of the game's server list ping (status): one connection per call. Every
// step has a time-limit, so a call always ends, with the status or with hy::Error.
// Safe to call from several threads at once.
namespace hy::status_ping {

struct Timeouts {
    std::chrono::milliseconds connect{3000};
    std::chrono::milliseconds read{5000};   // each wait for data
    std::chrono::milliseconds total{15000}; // the whole exchange after connecting
};

// The server's status document: version, players {max, online, sample[{name, id}]},
// description, ... as the server sent it.
json_io::Json query(const QString& host, int port, const Timeouts& timeouts = {});

} // namespace hy::status_ping
