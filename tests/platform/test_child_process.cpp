// Children started through the platform layer: arguments, working folder, merged
// output, end and exit code, termination of a child and of what it started, inherited
// descriptors and handles, detached starts.

#include <doctest/doctest.h>

#include "core/platform/child_process.h"
#include "core/platform/platform_profile.h"
#include "core/platform/process_table.h"
#include "test_os.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

using namespace hy::platform;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using hy::test_os::utf8;

namespace {

const std::string helper = HY_CHILD_HELPER_PATH;
const std::string sleeper = HY_SLEEPER_PATH;

std::string read_to_end(ChildProcess& child)
{
    std::string out;
    char buf[7]; // small on purpose: output arrives in several reads
    for (;;) {
        const auto n = child.read_output(buf, sizeof buf);
        if (n <= 0)
            break;
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}

// A fresh temporary folder, removed at the end.
struct TempDir {
    fs::path path;
    explicit TempDir(const std::string& leaf)
    {
        path = fs::temp_directory_path() /
               ("hy-platform-" + std::to_string(current_pid()) + "-" + std::to_string(counter()++)) /
               hy::test_os::path_of(leaf);
        fs::create_directories(path);
    }
    ~TempDir() { hy::test_os::remove_tree(path.parent_path()); }
    static int& counter()
    {
        static int n = 0;
        return n;
    }
};

// Ends a child whatever happened in the test.
struct Reaper {
    std::shared_ptr<ChildProcess> child;
    ~Reaper()
    {
        if (child) {
            child->kill();
            child->wait(5s);
        }
    }
};

std::string slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Ids of the processes named `name...` whose command line holds `arg`, once `count`
// of them show.
std::vector<Pid> find_by_argument(const std::string& name, const std::string& arg, size_t count)
{
    std::vector<Pid> found;
    const auto until = std::chrono::steady_clock::now() + 5s;
    do {
        found.clear();
        for (const Pid pid : list_pids()) {
            if (process_name(pid).value_or("").rfind(name, 0) != 0)
                continue;
            const auto args = process_cmdline(pid);
            if (args && std::find(args->begin(), args->end(), arg) != args->end())
                found.push_back(pid);
        }
        if (found.size() >= count)
            break;
        std::this_thread::sleep_for(20ms);
    } while (std::chrono::steady_clock::now() < until);
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

TEST_CASE("merged output is read to its end, then the exit code is there")
{
    auto child = ChildProcess::start({helper, "out-err"});
    const std::string out = read_to_end(*child);
    CHECK(out == "out 1\nerr 1\nout 2\nlast");
    REQUIRE(child->wait(5s));
    CHECK(child->exit_code() == 3);
    CHECK(child->exit_code() == 3); // asked again after reaping
    CHECK_FALSE(child->terminate());
}

TEST_CASE("arguments reach the child unchanged, in a working folder with spaces and non-ASCII letters")
{
    // Windows does not allow quotes in file names; the arguments below carry them.
    TempDir dir(PlatformProfile::host().is_windows() ? "my odd server's folder Ωμέγα"
                                                     : "my \"odd\" server's folder Ωμέγα");
    const std::string jar = utf8(dir.path / "server.jar");
    const std::vector<std::string> args{
        "-Xmx2G",        jar,  "",          "a\\b", "trailing\\", "\\\\server\\share\\", "say \"hi\"",
        "back\\\"slash", "\"", "tab\there", "Ωμέγα"};
    std::vector<std::string> cmd{helper, "args"};
    cmd.insert(cmd.end(), args.begin(), args.end());
    std::string expected;
    for (const auto& a : args)
        expected += a + "\n";
    auto child = ChildProcess::start(cmd, utf8(dir.path));
    CHECK(read_to_end(*child) == expected);

    auto in_dir = ChildProcess::start({helper, "cwd"}, utf8(dir.path));
    std::string cwd = read_to_end(*in_dir);
    while (!cwd.empty() && (cwd.back() == '\n' || cwd.back() == '\r'))
        cwd.pop_back();
    CHECK(fs::equivalent(hy::test_os::path_of(cwd), dir.path));
}

TEST_CASE("a running child is found by the folder in its command line, in creation order")
{
    TempDir dir("folder with spaces");
    // The folder in the arguments need not exist, so it may hold quotes on every system.
    const std::string jar = utf8(dir.path / "my \"odd\" server's folder" / "server.jar");
    Reaper first{ChildProcess::start({sleeper, "-jar", jar, "nogui"}, utf8(dir.path))};
    std::this_thread::sleep_for(50ms); // creation times tick every 10 ms on Linux
    Reaper second{ChildProcess::start({sleeper, "-jar", jar, "nogui"}, utf8(dir.path))};

    std::vector<Pid> expected{first.child->pid(), second.child->pid()};
    std::sort(expected.begin(), expected.end());
    CHECK(find_by_argument("hy_sleeper", jar, 2) == expected);
    const auto args = process_cmdline(second.child->pid());
    CHECK(args.value_or(std::vector<std::string>{}) == std::vector<std::string>{sleeper, "-jar", jar, "nogui"});

    const auto t1 = process_creation_time(first.child->pid());
    const auto t2 = process_creation_time(second.child->pid());
    REQUIRE(t1);
    REQUIRE(t2);
    CHECK(*t2 > *t1);
    CHECK_FALSE(first.child->exit_code());
}

TEST_CASE("terminate ends a child; wait reports the end")
{
    auto child = ChildProcess::start({sleeper});
    Reaper guard{child};
    CHECK_FALSE(child->wait(100ms));
    CHECK_FALSE(child->exit_code());
    REQUIRE(child->terminate());
    REQUIRE(child->wait(5s));
    REQUIRE(child->exit_code());
    if (!PlatformProfile::host().is_windows())
        CHECK(*child->exit_code() == 128 + 15);
    CHECK(read_to_end(*child).empty());
    CHECK_FALSE(Process::open(child->pid()).has_value()); // reaped: nothing of it left
}

TEST_CASE("a child that ignores the termination request ends with kill")
{
    hy::test_os::set_env("HY_SLEEPER_IGNORE_TERM", "1");
    auto child = ChildProcess::start({sleeper});
    hy::test_os::set_env("HY_SLEEPER_IGNORE_TERM", nullptr);
    Reaper guard{child};
    // Its handler is in place once it says so (a fixed pause was too short under Wine).
    std::string said;
    char c;
    while (said.find('\n') == std::string::npos && child->read_output(&c, 1) == 1)
        said += c;
    REQUIRE(said.rfind("ignoring", 0) == 0);
    REQUIRE(child->terminate());
    CHECK_FALSE(child->wait(300ms));
    REQUIRE(child->kill());
    REQUIRE(child->wait(5s));
    if (!PlatformProfile::host().is_windows())
        CHECK(child->exit_code() == 128 + 9);
}

// The request is one a server can answer by saving and ending in order (on Windows,
// Ctrl+C on its hidden console): it reaches that child only, and not the application.
TEST_CASE("the termination request lets a child end in order, and reaches no other")
{
    const auto read_line = [](ChildProcess& child) {
        std::string line;
        char c;
        while (line.find('\n') == std::string::npos && child.read_output(&c, 1) == 1)
            line += c;
        return line;
    };
    Reaper first{ChildProcess::start({helper, "await-stop"})};
    Reaper second{ChildProcess::start({helper, "await-stop"})};
    REQUIRE(read_line(*first.child) == "ready\n");
    REQUIRE(read_line(*second.child) == "ready\n");

    SUBCASE("through the child's handle") { REQUIRE(first.child->terminate()); }
    SUBCASE("through a handle from the process table")
    {
        const auto proc = Process::open(first.child->pid());
        REQUIRE(proc);
        REQUIRE(proc->terminate());
    }
    REQUIRE(first.child->wait(10s));
    CHECK(read_to_end(*first.child) == "saved\n");
    CHECK(first.child->exit_code() == 0);
    CHECK_FALSE(second.child->wait(500ms));
    CHECK_FALSE(second.child->exit_code());
    // Here still, after its own request: this process ignored the event it sent.
    REQUIRE(second.child->terminate());
    REQUIRE(second.child->wait(10s));
    CHECK(read_to_end(*second.child) == "saved\n");
}

TEST_CASE("a start script in a folder with the shell's special characters runs, and terminate ends what it started")
{
    const PlatformProfile& profile = PlatformProfile::host();
    TempDir dir("pack (1) & co's; x=^y");
    const fs::path script = dir.path / profile.pack_scripts.front();
    if (profile.is_windows())
        std::ofstream(script, std::ios::binary) << "@echo off\r\necho script ran\r\n\"%~1\" -jar \"%~2\"\r\n";
    else
        std::ofstream(script, std::ios::binary) << "echo script ran\n\"$1\" -jar \"$2\"\n";
    const std::string world = utf8(dir.path / "world");

    std::vector<std::string> cmd = profile.script_runner;
    cmd.insert(cmd.end(), {utf8(script), sleeper, world});
    Reaper run{ChildProcess::start(cmd, utf8(dir.path))};
    std::string first_line;
    char c;
    while (first_line.find('\n') == std::string::npos && run.child->read_output(&c, 1) == 1)
        first_line += c;
    CHECK(first_line.substr(0, first_line.find_first_of("\r\n")) == "script ran");

    const auto found = find_by_argument("hy_sleeper", world, 1); // not the script runner
    REQUIRE(found.size() == 1);
    const auto started = Process::open(found.front());
    REQUIRE(started);
    REQUIRE(run.child->terminate());
    if (profile.is_windows() && !started->wait(5s)) {
        // The request is Ctrl+C on the script's console. Wine does not pass it on to
        // the program the batch script started (Windows sends it to every process of
        // the console); what the request leaves running, kill ends, as the registry's
        // stop does after its bounded wait.
        MESSAGE("Ctrl+C did not reach the script's program; ended by kill");
        REQUIRE(run.child->kill());
    }
    CHECK(started->wait(5s));
    CHECK(run.child->wait(5s));
    CHECK(read_to_end(*run.child).empty());
}

TEST_CASE("start failures carry the program and the reason")
{
    CHECK_THROWS_AS(ChildProcess::start({}), StartError);
    try {
        ChildProcess::start({"hy-no-such-program-anywhere"});
        FAIL("started a missing program");
    } catch (const StartError& e) {
        CHECK(std::string(e.what()).find("hy-no-such-program-anywhere") != std::string::npos);
    }
    try {
        ChildProcess::start({helper, "cwd"}, "/no/such/folder/anywhere");
        FAIL("started in a missing folder");
    } catch (const StartError& e) {
        CHECK(std::string(e.what()).find("/no/such/folder/anywhere") != std::string::npos);
    }
}

TEST_CASE("a child inherits no descriptor or handle of the application")
{
    hy::test_os::LeakyPipe pipe;
    Reaper child{ChildProcess::start({helper, "sleep", "5"})};
#ifndef _WIN32
    CHECK(read_to_end(*ChildProcess::start({helper, "count-fds"})) == "3\n"); // standard input, output and error
#endif
    pipe.close_write_end();
    CHECK(pipe.writers_gone()); // the sleeping child does not hold it open
}

TEST_CASE("a detached child appends its output to the file")
{
    TempDir dir("tools");
    const fs::path log = dir.path / "agent.log";
    {
        std::ofstream(log, std::ios::binary) << "earlier\n";
    }
    start_detached({helper, "out-err"}, utf8(dir.path), utf8(log));
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (slurp(log).size() < std::string("earlier\nout 1\nerr 1\nout 2\nlast").size() &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(20ms);
    CHECK(slurp(log) == "earlier\nout 1\nerr 1\nout 2\nlast");

    CHECK_THROWS_AS(start_detached({helper}, utf8(dir.path), utf8(dir.path / "no" / "such.log")), StartError);
}

TEST_CASE("a child's origin: its working folder, its parent and, on POSIX, the session it leads")
{
    const TempDir dir("origin of a child");
    Reaper r{ChildProcess::start({HY_SLEEPER_PATH}, hy::test_os::utf8(dir.path))};
    // Under Wine a child fills in its parameters itself, a moment after its start.
    ProcessOrigin o = process_origin(r.child->pid());
    for (int i = 0; i < 100 && !o.cwd; ++i) {
        std::this_thread::sleep_for(20ms);
        o = process_origin(r.child->pid());
    }
    REQUIRE(o.cwd);
    CHECK(fs::equivalent(hy::test_os::path_of(*o.cwd), dir.path));
    CHECK(o.parent == current_pid());
#ifdef _WIN32
    CHECK_FALSE(o.session);
#else
    CHECK(o.session == r.child->pid()); // started in a session of its own
#endif

    const ProcessOrigin none = process_origin(0x7ffffff0);
    CHECK_FALSE(none.cwd);
    CHECK_FALSE(none.parent);
}

TEST_CASE("a child's environment: the application's own, with the variables given set")
{
    hy::test_os::set_env("HY_TEST_KEPT", "kept");
    hy::test_os::set_env("HY_TEST_REPLACED", "old");
    const auto read = [](const Environment& env) {
        auto child = ChildProcess::start({helper, "env", "HY_TEST_KEPT", "HY_TEST_REPLACED", "HY_TEST_NEW"}, {}, env);
        std::string out = read_to_end(*child);
        std::erase(out, '\r');
        return out;
    };
    CHECK(read({}) == "kept\nold\n-\n");
    CHECK(read({{"HY_TEST_REPLACED", "new"}, {"HY_TEST_NEW", "a b;c"}}) == "kept\nnew\na b;c\n");
#ifdef _WIN32
    CHECK(read({{"hy_test_replaced", "any case"}}) == "kept\nany case\n-\n"); // names match in any letter case
#endif
    hy::test_os::set_env("HY_TEST_KEPT", nullptr);
    hy::test_os::set_env("HY_TEST_REPLACED", nullptr);
}
