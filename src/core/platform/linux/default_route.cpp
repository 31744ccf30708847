// Linux: the routing table in /proc/net/route, one route a line after a header, its
// addresses as hexadecimal 32-bit values in network byte order.

#include "core/platform/default_route.h"

#include <arpa/inet.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace hy::platform {

std::optional<std::uint32_t> default_ipv4_gateway()
{
    std::ifstream in("/proc/net/route");
    std::string line;
    if (!std::getline(in, line)) // the header
        return std::nullopt;
    constexpr unsigned long kUp = 0x1, kGateway = 0x2;
    std::optional<std::uint32_t> best;
    unsigned long best_metric = std::numeric_limits<unsigned long>::max();
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string iface, dest, gateway, flags, refcnt, use, metric, mask;
        if (!(fields >> iface >> dest >> gateway >> flags >> refcnt >> use >> metric >> mask))
            continue;
        try {
            const unsigned long f = std::stoul(flags, nullptr, 16);
            if (std::stoul(dest, nullptr, 16) != 0 || std::stoul(mask, nullptr, 16) != 0 || (f & kUp) == 0 ||
                (f & kGateway) == 0)
                continue;
            const unsigned long m = std::stoul(metric);
            const auto g = static_cast<std::uint32_t>(std::stoul(gateway, nullptr, 16));
            if (g != 0 && m < best_metric) {
                best_metric = m;
                best = ntohl(g);
            }
        } catch (...) {
            continue; // a line that is not a route
        }
    }
    return best;
}

} // namespace hy::platform
