/*
 * Turns a stored ram_gb of whatever JSON type into a launch limit within the range, or into text
 * that shows it uncorrected.
 */
#include "core/server/memory_limit.h"

#include <algorithm>
#include <cmath>

namespace hy::memory_limit {

int clamp_gb(long long gb) { return static_cast<int>(std::clamp<long long>(gb, MIN_GB, MAX_GB)); }

int for_launch(const json_io::Json& entry)
{
    if (!json_io::has(entry, "ram_gb") || entry["ram_gb"].is_null())
        return DEFAULT_GB;
    const json_io::Json& v = entry["ram_gb"];
    // An unsigned value is capped before the cast: one too large for a signed 64-bit number could
    // turn negative and end as 2 instead of 24.
    if (v.is_number_integer())
        return v.is_number_unsigned()
                   ? clamp_gb(static_cast<long long>(std::min<std::uint64_t>(v.get<std::uint64_t>(), MAX_GB)))
                   : clamp_gb(v.get<std::int64_t>());
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!std::isfinite(d))
            return DEFAULT_GB;
        // Bounded while still a double, as converting one outside the integer's range is
        // undefined: 7.9 gives 7, 1e300 gives 24.
        return clamp_gb(static_cast<long long>(std::clamp(std::trunc(d), -1e9, 1e9)));
    }
    if (v.is_string()) {
        bool ok = false;
        const long long n = QString::fromStdString(v.get<std::string>()).trimmed().toLongLong(&ok);
        // Text must be a whole number: " 12 " gives 12, but "6.5" gives 8.
        return ok ? clamp_gb(n) : DEFAULT_GB;
    }
    return DEFAULT_GB;
}

QString field_text(const json_io::Json& entry)
{
    if (!json_io::has(entry, "ram_gb") || entry["ram_gb"].is_null())
        return QString::number(DEFAULT_GB);
    const json_io::Json& v = entry["ram_gb"];
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>());
    return QString::fromStdString(v.dump());
}

} // namespace hy::memory_limit
