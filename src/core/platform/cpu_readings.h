#pragma once

// The CPU share of a process between two readings, kept per live process for every
// implementation of the process table: readings of the same process through any handle
// and in any thread follow on from each other.

#include "core/platform/process_table.h"

#include <vector>

namespace hy::platform::detail {

// Share of one processor, in percent, that the process (`pid` created at `created`)
// used since the previous call for the same process; `cpu_seconds` is its user plus
// system time so far. 0 on the first reading, and when the time went backwards.
double cpu_share_since_last(Pid pid, CreationTime created, double cpu_seconds);

// Drops the readings of processes whose id is not in `live` (an enumeration of the
// whole table), so that ended processes leave nothing behind.
void forget_cpu_readings_except(const std::vector<Pid>& live);

} // namespace hy::platform::detail
