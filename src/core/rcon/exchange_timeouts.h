#pragma once

#include <chrono>

namespace hy {

// The time-limits of one request-and-reply exchange over TCP with a game server, so
// that a call always ends, also against a server that accepts and never answers.
struct ExchangeTimeouts {
    std::chrono::milliseconds connect{3000};
    std::chrono::milliseconds read{5000};   // each wait for data
    std::chrono::milliseconds total{15000}; // the whole exchange after connecting
};

} // namespace hy
