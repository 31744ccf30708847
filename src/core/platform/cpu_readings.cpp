#include "core/platform/cpu_readings.h"

#include <chrono>
#include <map>
#include <mutex>
#include <unordered_set>
#include <utility>

namespace hy::platform::detail {

namespace {

struct Reading {
    double cpu_seconds;
    std::chrono::steady_clock::time_point at;
};

struct Cache {
    std::mutex mutex;
    // Keyed by creation time as well, so that a process that takes over an ended
    // one's id starts afresh.
    std::map<std::pair<Pid, CreationTime>, Reading> readings;
};

Cache& cache()
{
    static auto* c = new Cache; // never destroyed: detached threads may read it at exit
    return *c;
}

} // namespace

double cpu_share_since_last(Pid pid, CreationTime created, double cpu_seconds)
{
    const auto now = std::chrono::steady_clock::now();
    auto& c = cache();
    std::lock_guard lock(c.mutex);
    auto [it, inserted] = c.readings.try_emplace({pid, created}, Reading{cpu_seconds, now});
    if (inserted)
        return 0.0;
    const Reading prev = it->second;
    it->second = Reading{cpu_seconds, now};
    const double wall = std::chrono::duration<double>(now - prev.at).count();
    if (wall <= 0.0 || cpu_seconds < prev.cpu_seconds)
        return 0.0;
    return (cpu_seconds - prev.cpu_seconds) / wall * 100.0;
}

void forget_cpu_readings_except(const std::vector<Pid>& live)
{
    auto& c = cache();
    std::lock_guard lock(c.mutex);
    if (c.readings.empty())
        return;
    const std::unordered_set<Pid> alive(live.begin(), live.end());
    std::erase_if(c.readings, [&](const auto& kv) { return !alive.count(kv.first.first); });
}

} // namespace hy::platform::detail
