// A process that only waits: tests copy it under the name "java" and start it with a
// server folder among its arguments. It ends by itself after HY_SLEEPER_SECONDS
// (default 120) so that nothing outlives a crashed test for long.
// HY_SLEEPER_IGNORE_TERM=1 makes it ignore the termination request (SIGTERM; Ctrl+C
// on its console on Windows) and print "ignoring" once it does.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#endif

int main()
{
    if (const char* v = std::getenv("HY_SLEEPER_IGNORE_TERM"); v && *v == '1') {
        std::signal(SIGTERM, SIG_IGN);
#ifdef _WIN32
        ::SetConsoleCtrlHandler(nullptr, TRUE);
#endif
        std::puts("ignoring");
        std::fflush(stdout);
    }
    int seconds = 120;
    if (const char* v = std::getenv("HY_SLEEPER_SECONDS"))
        seconds = std::atoi(v);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    return 0;
}
