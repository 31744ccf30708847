#pragma once

#include "core/base/json_io.h"

#include <QString>

// The memory limit of a server (ram_gb, whole gigabytes). The configuration tab accepts
// only 2 to 24, but the catalogue is a file a person can edit: a start never hands the
// JVM a limit outside the range (it refuses -Xms2G -Xmx1G, say).
namespace hy::memory_limit {

constexpr int MIN_GB = 2;
constexpr int MAX_GB = 24;
constexpr int DEFAULT_GB = 8;

// A limit brought into MIN_GB..MAX_GB.
int clamp_gb(long long gb);

// The limit a start uses for the entry's stored ram_gb: a whole number (also one
// written as text, or a number with a fraction, cut to its whole part) brought into
// the range; DEFAULT_GB when it is absent, null or no number at all.
int for_launch(const json_io::Json& entry);

// The stored ram_gb as the configuration tab shows it: as stored, also when it is out
// of range or no number (text as it is written, numbers in decimal); "8" when absent or null.
QString field_text(const json_io::Json& entry);

} // namespace hy::memory_limit
