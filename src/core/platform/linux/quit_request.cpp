#include "core/platform/quit_request.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace hy::platform {

namespace {

// The self-pipe: the handler writes a byte, the listening thread reads it. Writing to
// a pipe is one of the few things a signal handler may do.
int g_pipe_write = -1;

extern "C" void on_quit_signal(int)
{
    const int saved = errno;
    const char byte = 1;
    // Non-blocking: a full pipe already holds a request nobody has read yet.
    [[maybe_unused]] const auto n = ::write(g_pipe_write, &byte, 1);
    errno = saved;
}

} // namespace

bool listen_for_quit_requests(std::function<void()> on_request)
{
    static std::atomic<bool> listening{false};
    if (listening.exchange(true))
        return false;

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_NONBLOCK);
    g_pipe_write = fds[1];

    try {
        std::thread([fd = fds[0], on_request = std::move(on_request)] {
            // The signals are taken by the other threads: this one only waits.
            sigset_t all;
            sigfillset(&all);
            pthread_sigmask(SIG_BLOCK, &all, nullptr);
            char buffer[64];
            for (;;) {
                const auto n = ::read(fd, buffer, sizeof buffer);
                if (n > 0) {
                    try {
                        on_request();
                    } catch (...) {
                        // The application's side says nothing here; the next request tries again.
                    }
                } else if (n < 0 && errno == EINTR) {
                    continue;
                } else {
                    return;
                }
            }
        }).detach();
    } catch (...) {
        ::close(fds[0]);
        ::close(fds[1]);
        g_pipe_write = -1;
        return false;
    }

    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction old {};
        if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue;
        struct sigaction sa {};
        sa.sa_handler = on_quit_signal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        ::sigaction(sig, &sa, nullptr);
    }
    return true;
}

void quit_request_handled() {}

} // namespace hy::platform
