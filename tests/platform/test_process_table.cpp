// The process table: reads of this very process, of the table, and a handle on a
// child through its end.

#include <doctest/doctest.h>

#include "core/platform/child_process.h"
#include "core/platform/process_table.h"

#include <algorithm>
#include <thread>

using namespace hy::platform;
using namespace std::chrono_literals;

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
    const auto until = std::chrono::steady_clock::now() + 300ms;
    while (std::chrono::steady_clock::now() < until)
        x = x + 1;
    const auto busy = proc->cpu_percent();
    REQUIRE(busy);
    CHECK(*busy > 30.0);
    CHECK(*busy < 150.0); // one busy thread: at most one processor, whatever the units
    CHECK_FALSE(proc->wait(10ms));
}

TEST_CASE("a handle on a child: running, terminated, waited for, then ended for good")
{
    const auto child = ChildProcess::start({HY_SLEEPER_PATH});
    const auto proc = Process::open(child->pid());
    REQUIRE(proc);
    CHECK(proc->is_running());
    CHECK(proc->name().value_or("").find("hy_sleeper") == 0);
    // Under Wine a child fills in its command line itself, a moment after its start.
    const std::vector<std::string> expected{HY_SLEEPER_PATH};
    auto args = proc->cmdline();
    for (int i = 0; i < 100 && args != expected; ++i) {
        std::this_thread::sleep_for(20ms);
        args = proc->cmdline();
    }
    CHECK(args.value_or(std::vector<std::string>{}) == expected);
    CHECK(proc->creation_time() > Process::open(current_pid())->creation_time());
    CHECK_FALSE(proc->wait(100ms));

    REQUIRE(proc->terminate());
    CHECK(proc->wait(5s));
    REQUIRE(child->wait(5s));
    CHECK_FALSE(proc->is_running());
    CHECK_FALSE(proc->terminate());
    CHECK_FALSE(proc->kill());
    CHECK_FALSE(proc->cpu_percent());
    CHECK_FALSE(proc->cmdline());
}

TEST_CASE("ids that name no process")
{
    CHECK_FALSE(Process::open(0x7ffffff0u));
    CHECK_FALSE(process_name(0x7ffffff0u));
    CHECK_FALSE(process_cmdline(0x7ffffff0u));
    CHECK(logical_cpu_count() >= 1);
}
