// Children started through the platform layer: arguments, working folder, merged
// output, end and exit code, termination, inherited descriptors, detached starts.

#include <doctest/doctest.h>

#include "core/platform/child_process.h"
#include "core/platform/process_table.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace hy::platform;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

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
        path = fs::temp_directory_path() / ("hy-platform-" + std::to_string(current_pid()) + "-" + std::to_string(counter()++)) / leaf;
        fs::create_directories(path);
    }
    ~TempDir()
    {
        std::error_code ec;
        fs::remove_all(path.parent_path(), ec);
    }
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

TEST_CASE("arguments reach the child unchanged, in a working folder with spaces and quotes")
{
    TempDir dir("my \"odd\" server's folder");
    const std::string jar = (dir.path / "server.jar").string();
    auto child = ChildProcess::start({helper, "args", "-Xmx2G", jar, "", "a\\b"}, dir.path.string());
    CHECK(read_to_end(*child) == "-Xmx2G\n" + jar + "\n\na\\b\n");

    auto in_dir = ChildProcess::start({helper, "cwd"}, dir.path.string());
    std::string cwd = read_to_end(*in_dir);
    while (!cwd.empty() && (cwd.back() == '\n' || cwd.back() == '\r'))
        cwd.pop_back();
    CHECK(fs::equivalent(cwd, dir.path));
}

TEST_CASE("a running child is found by the folder in its command line, in creation order")
{
    TempDir dir("folder with spaces");
    const std::string jar = (dir.path / "server.jar").string();
    Reaper first{ChildProcess::start({sleeper, "-jar", jar, "nogui"}, dir.path.string())};
    std::this_thread::sleep_for(50ms); // creation times tick every 10 ms
    Reaper second{ChildProcess::start({sleeper, "-jar", jar, "nogui"}, dir.path.string())};
    std::this_thread::sleep_for(50ms); // the new command line shows once exec has settled

    std::vector<Pid> found;
    for (const Pid pid : list_pids()) {
        const auto args = process_cmdline(pid);
        if (args && std::find(args->begin(), args->end(), jar) != args->end())
            found.push_back(pid);
    }
    std::sort(found.begin(), found.end());
    std::vector<Pid> expected{first.child->pid(), second.child->pid()};
    std::sort(expected.begin(), expected.end());
    CHECK(found == expected);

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
#ifndef _WIN32
    CHECK(*child->exit_code() == 128 + 15);
#endif
    CHECK(read_to_end(*child).empty());
    CHECK_FALSE(Process::open(child->pid()).has_value()); // reaped: no zombie left
}

TEST_CASE("a child that ignores the termination request ends with kill")
{
#ifndef _WIN32
    ::setenv("HY_SLEEPER_IGNORE_TERM", "1", 1);
    auto child = ChildProcess::start({sleeper});
    ::unsetenv("HY_SLEEPER_IGNORE_TERM");
    Reaper guard{child};
    std::this_thread::sleep_for(100ms); // let it install its handler
    REQUIRE(child->terminate());
    CHECK_FALSE(child->wait(300ms));
    REQUIRE(child->kill());
    REQUIRE(child->wait(5s));
    CHECK(child->exit_code() == 128 + 9);
#endif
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

#ifndef _WIN32
TEST_CASE("a child inherits no descriptor of the application")
{
    // A descriptor opened without close-on-exec, as a library might leave one.
    int fds[2];
    REQUIRE(::pipe(fds) == 0);
    auto child = ChildProcess::start({helper, "count-fds"});
    ::close(fds[1]);
    CHECK(read_to_end(*child) == "3\n"); // standard input, output and error only
    // Nobody else holds the write end, so the pipe has ended.
    char c;
    CHECK(::read(fds[0], &c, 1) == 0);
    ::close(fds[0]);
}
#endif

TEST_CASE("a detached child appends its output to the file")
{
    TempDir dir("tools");
    const fs::path log = dir.path / "agent.log";
    {
        std::ofstream(log) << "earlier\n";
    }
    start_detached({helper, "out-err"}, dir.path.string(), log.string());
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (slurp(log).size() < std::string("earlier\nout 1\nerr 1\nout 2\nlast").size()
           && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(20ms);
    CHECK(slurp(log) == "earlier\nout 1\nerr 1\nout 2\nlast");

    CHECK_THROWS_AS(start_detached({helper}, dir.path.string(), (dir.path / "no" / "such.log").string()), StartError);
}
