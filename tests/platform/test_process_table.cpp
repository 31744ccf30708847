// The process table on its own: reads of this very process and of the table.

#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>

#include "core/platform/process_table.h"

#include <algorithm>

using namespace hy::platform;

TEST_CASE("this process is in the table with its name, command line and creation time")
{
    const Pid self = current_pid();
    const auto pids = list_pids();
    CHECK(std::find(pids.begin(), pids.end(), self) != pids.end());

    const auto name = process_name(self);
    REQUIRE(name);
    CHECK(name->find("test_platform") == 0);
    const auto args = process_cmdline(self);
    REQUIRE(args);
    REQUIRE(!args->empty());
    CHECK(args->front().find("test_platform") != std::string::npos);
    CHECK(process_creation_time(self).has_value());
}

TEST_CASE("a handle on this process")
{
    const auto proc = Process::open(current_pid());
    REQUIRE(proc);
    CHECK(proc->is_running());
    CHECK(proc->creation_time() == process_creation_time(current_pid()));
    CHECK(proc->rss_bytes().value_or(0) > 0);

    // Keep one processor busy for a while between two readings.
    CHECK(proc->cpu_percent().has_value());
    volatile double x = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < until)
        x = x + 1;
    const auto busy = proc->cpu_percent();
    REQUIRE(busy);
    CHECK(*busy > 30.0);
    CHECK(*busy < 100.0 * logical_cpu_count() + 20.0);
    CHECK_FALSE(proc->wait(std::chrono::milliseconds(10)));
}

TEST_CASE("ids that name no process")
{
    CHECK_FALSE(Process::open(0x7ffffff0u));
    CHECK_FALSE(process_name(0x7ffffff0u));
    CHECK(logical_cpu_count() >= 1);
}
