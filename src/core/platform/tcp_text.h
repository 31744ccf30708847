#pragma once

// Texts the TCP client implementations share in their error messages.

#include <chrono>
#include <cstdint>
#include <string>

namespace hy::platform::detail {

inline std::string endpoint_text(const std::string& host, std::uint16_t port)
{
    return host + ":" + std::to_string(port);
}

// "5 s", "0.3 s"
inline std::string seconds_text(std::chrono::milliseconds t)
{
    const auto ms = t.count();
    std::string s = std::to_string(ms / 1000);
    if (ms % 1000)
        s += "." + std::to_string(ms % 1000 / 100);
    return s + " s";
}

} // namespace hy::platform::detail
