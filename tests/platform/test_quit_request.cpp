// The system's requests that the application end reach it as a call on a thread of
// its own instead of ending the process at once, and the requests after which the
// system ends the process wait until the application has quit.

#include <doctest/doctest.h>

#include "core/platform/child_process.h"
#include "test_os.h"

#include <chrono>

using namespace hy::platform;
using namespace std::chrono_literals;

namespace {

const std::string helper = HY_CHILD_HELPER_PATH;

std::string read_line(ChildProcess& child)
{
    std::string line;
    char c;
    while (line.find('\n') == std::string::npos && child.read_output(&c, 1) == 1)
        line += c;
    return line;
}

std::string read_to_end(ChildProcess& child)
{
    std::string out;
    char buf[64];
    for (std::ptrdiff_t n; (n = child.read_output(buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<size_t>(n));
    return out;
}

struct Reaper {
    std::shared_ptr<ChildProcess> child;
    ~Reaper()
    {
        child->kill();
        child->wait(5s);
    }
};

} // namespace

TEST_CASE("a quit request reaches the listener, and the process ends through its own quit")
{
    // The termination request (SIGTERM; Ctrl+C on the console on Windows), then each
    // of the platform's other requests.
    std::vector<std::string> requests{"terminate"};
    for (const auto& r : hy::test_os::other_quit_requests())
        requests.push_back(r);
    if (requests.size() == 1)
        MESSAGE("no display here: only the termination request is tried");

    for (const std::string& request : requests) {
        CAPTURE(request);
        Reaper r{ChildProcess::start({helper, "quit-request"})};
        REQUIRE(read_line(*r.child) == "ready\n");
        if (request == "terminate") {
            REQUIRE(r.child->terminate());
        } else {
            const auto took = hy::test_os::send_quit_request(r.child->pid(), request);
            REQUIRE(took);
            // The session's end is answered only once the quit is over: the session
            // must not end the process while its saving is still off.
            if (request == "session end")
                CHECK(*took >= 250ms);
        }
        REQUIRE(r.child->wait(10s));
        CHECK(read_to_end(*r.child) == "asked\ndone\n");
        CHECK(r.child->exit_code() == 0);
    }
}
