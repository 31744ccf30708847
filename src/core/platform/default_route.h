#pragma once

// The default route's gateway: where NAT-PMP asks for port mappings when no gateway
// is configured. Plain standard C++ (no Qt).

#include <cstdint>
#include <optional>

namespace hy::platform {

// The IPv4 gateway (host byte order) of the default route with the lowest metric, or
// nothing when there is no IPv4 default route.
std::optional<std::uint32_t> default_ipv4_gateway();

} // namespace hy::platform
