// Linux child processes: posix_spawn in a new session, one CLOEXEC pipe for standard
// output and error, every other descriptor closed in the child, pidfds for waiting.

#include "core/platform/child_process.h"

#include "core/platform/start_checks.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

extern char** environ;

namespace hy::platform {

namespace {

std::string reason(int err) { return std::strerror(err); }

int open_pidfd(pid_t pid)
{
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

int decode_status(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

// The spawn settings every child shares: a session of its own, standard input from
// /dev/null, default signal dispositions and an empty signal mask (whatever the
// application ignores or blocks), and no descriptor of the application beyond 0-2.
class SpawnSetup {
public:
    SpawnSetup()
    {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attr);
    }
    ~SpawnSetup()
    {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    // `out_fd` becomes the child's standard output and error.
    int prepare(int out_fd, const std::string& cwd)
    {
        int rc = posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        if (!rc)
            rc = posix_spawn_file_actions_adddup2(&actions, out_fd, STDOUT_FILENO);
        if (!rc)
            rc = posix_spawn_file_actions_adddup2(&actions, out_fd, STDERR_FILENO);
        if (!rc && !cwd.empty())
            rc = posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
        if (!rc)
            rc = posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        if (!rc)
            rc = posix_spawnattr_setsigmask(&attr, &none);
        if (!rc)
            rc = posix_spawnattr_setsigdefault(&attr, &all);
        if (!rc)
            rc = posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        return rc;
    }

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
};

// The application's environment with `env` applied, as "NAME=value" texts.
std::vector<std::string> environment_with(const Environment& env)
{
    std::vector<std::string> out;
    for (char** e = environ; e && *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        const bool replaced =
            std::any_of(env.begin(), env.end(), [&](const auto& change) { return change.first == name; });
        if (!replaced)
            out.push_back(entry);
    }
    for (const auto& [name, value] : env)
        out.push_back(name + "=" + value);
    return out;
}

pid_t spawn(const std::vector<std::string>& args, const std::string& cwd, int out_fd, const Environment& env)
{
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    std::vector<std::string> entries;
    std::vector<char*> envp;
    if (!env.empty()) {
        entries = environment_with(env);
        for (auto& e : entries)
            envp.push_back(e.data());
        envp.push_back(nullptr);
    }

    SpawnSetup setup;
    int rc = setup.prepare(out_fd, cwd);
    pid_t pid = -1;
    if (!rc)
        rc = posix_spawnp(&pid, argv[0], &setup.actions, &setup.attr, argv.data(), env.empty() ? environ : envp.data());
    if (rc)
        throw StartError("Cannot start " + args.front() + ": " + reason(rc));
    return pid;
}

} // namespace

struct ChildProcess::Impl {
    pid_t pid = -1;
    int out_fd = -1;
    int pidfd = -1;

    // Guards the reaping state: signals go to the process group only while the child
    // has not been reaped, because until then its id (the group's id) cannot be taken
    // by another process.
    std::mutex mutex;
    bool reaped = false;
    int code = -1;

    // Caller holds `mutex`.
    bool try_reap_locked()
    {
        if (reaped)
            return true;
        int status = 0;
        pid_t r;
        do {
            r = ::waitpid(pid, &status, WNOHANG);
        } while (r < 0 && errno == EINTR);
        if (r == pid) {
            reaped = true;
            code = decode_status(status);
        } else if (r < 0 && errno == ECHILD) {
            reaped = true; // reaped elsewhere (SIGCHLD ignored): ended, code unknown
        }
        return reaped;
    }

    bool signal(int sig)
    {
        std::lock_guard lock(mutex);
        if (try_reap_locked())
            return false;
        if (::kill(-pid, sig) == 0)
            return true;
        return ::kill(pid, sig) == 0;
    }
};

ChildProcess::ChildProcess(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

ChildProcess::~ChildProcess()
{
    if (d->out_fd >= 0)
        ::close(d->out_fd);
    if (d->pidfd >= 0)
        ::close(d->pidfd);
    std::lock_guard lock(d->mutex);
    d->try_reap_locked(); // a child that has ended leaves no zombie behind
}

std::shared_ptr<ChildProcess> ChildProcess::start(const std::vector<std::string>& args, const std::string& cwd,
                                                   const Environment& env)
{
    detail::check_start_args(args, cwd);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        throw StartError("Cannot start " + args.front() + ": " + reason(errno));
    pid_t pid;
    try {
        pid = spawn(args, cwd, fds[1], env);
    } catch (...) {
        ::close(fds[0]);
        ::close(fds[1]);
        throw;
    }
    ::close(fds[1]);
    auto impl = std::make_unique<Impl>();
    impl->pid = pid;
    impl->out_fd = fds[0];
    impl->pidfd = open_pidfd(pid); // the child cannot be reaped yet, so this is it
    return std::shared_ptr<ChildProcess>(new ChildProcess(std::move(impl)));
}

Pid ChildProcess::pid() const { return static_cast<Pid>(d->pid); }

std::ptrdiff_t ChildProcess::read_output(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t n = ::read(d->out_fd, buffer, size);
        if (n >= 0)
            return n;
        if (errno != EINTR)
            return -1;
    }
}

std::optional<int> ChildProcess::exit_code()
{
    std::lock_guard lock(d->mutex);
    if (!d->try_reap_locked())
        return std::nullopt;
    return d->code;
}

bool ChildProcess::wait(std::chrono::milliseconds timeout)
{
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + timeout;
    for (;;) {
        if (exit_code())
            return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
        if (left <= 0)
            return false;
        if (d->pidfd >= 0) {
            pollfd p{d->pidfd, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left)) < 0 && errno != EINTR)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min<long long>(left, 10)));
        }
    }
}

bool ChildProcess::terminate() { return d->signal(SIGTERM); }

bool ChildProcess::kill() { return d->signal(SIGKILL); }

void start_detached(const std::vector<std::string>& args, const std::string& cwd, const std::string& output_file)
{
    detail::check_start_args(args, cwd);
    const int out = ::open(output_file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (out < 0)
        throw StartError("Cannot start " + args.front() + ": cannot open " + output_file + ": " + reason(errno));
    pid_t pid;
    try {
        pid = spawn(args, cwd, out, {});
    } catch (...) {
        ::close(out);
        throw;
    }
    ::close(out);
    // Nobody tracks the child, so a thread of its own reaps it when it ends; that
    // thread never delays the application's exit.
    try {
        std::thread([pid] {
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {}
        }).detach();
    } catch (...) {
        // No thread to be had: the ended child stays a zombie until the app exits.
    }
}

// No window to show it in: the output goes to the file, where the application reads
// what the person needs from it.
void start_attended(const std::vector<std::string>& args, const std::string& cwd, const std::string& output_file)
{
    start_detached(args, cwd, output_file);
}

} // namespace hy::platform
