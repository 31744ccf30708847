// Linux process table over /proc, with pidfds for identity and waiting.

#include "core/platform/process_table.h"

#include "core/platform/cpu_readings.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <thread>

namespace hy::platform {

namespace {

// Reads a small /proc file whole. /proc files report size 0, so read until EOF.
std::optional<std::string> read_proc_file(Pid pid, const char* leaf)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%u/%s", pid, leaf);
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string out;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

// The fields of /proc/PID/stat that follow the command name. The name is in
// parentheses and may itself hold spaces and parentheses, so parsing starts after
// the last ')'. fields[0] is the state (field 3 of proc(5)), fields[k] is field k + 3.
struct StatFields {
    std::vector<std::string_view> fields;
    std::string text;

    std::optional<std::uint64_t> number(size_t field_no) const
    {
        const size_t i = field_no - 3;
        if (i >= fields.size())
            return std::nullopt;
        std::uint64_t v = 0;
        const auto f = fields[i];
        const auto [p, ec] = std::from_chars(f.data(), f.data() + f.size(), v);
        if (ec != std::errc() || p != f.data() + f.size())
            return std::nullopt;
        return v;
    }
    char state() const { return fields.empty() || fields[0].empty() ? '?' : fields[0][0]; }
};

std::optional<StatFields> read_stat(Pid pid)
{
    auto text = read_proc_file(pid, "stat");
    if (!text)
        return std::nullopt;
    StatFields s;
    s.text = std::move(*text);
    const auto close = s.text.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::string_view rest(s.text);
    rest.remove_prefix(close + 1);
    while (!rest.empty()) {
        const auto start = rest.find_first_not_of(" \n");
        if (start == std::string_view::npos)
            break;
        rest.remove_prefix(start);
        const auto end = rest.find_first_of(" \n");
        s.fields.push_back(rest.substr(0, end));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end);
    }
    return s;
}

constexpr size_t kFieldParent = 4;
constexpr size_t kFieldSession = 6;
constexpr size_t kFieldUtime = 14;
constexpr size_t kFieldStime = 15;
constexpr size_t kFieldStartTime = 22;

bool state_is_ended(char state) { return state == 'Z' || state == 'X' || state == 'x'; }

int sys_pidfd_open(Pid pid)
{
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
#else
    errno = ENOSYS;
    return -1;
#endif
}

int sys_pidfd_send_signal(int pidfd, int sig)
{
#ifdef SYS_pidfd_send_signal
    return static_cast<int>(::syscall(SYS_pidfd_send_signal, pidfd, sig, nullptr, 0));
#else
    (void)pidfd;
    (void)sig;
    errno = ENOSYS;
    return -1;
#endif
}

} // namespace

struct Process::Impl {
    Pid pid = 0;
    std::optional<CreationTime> created;
    int pidfd = -1;

    ~Impl()
    {
        if (pidfd >= 0)
            ::close(pidfd);
    }

    // The running test without a pidfd: same id, same creation time, not a zombie.
    bool same_process_alive() const
    {
        const auto s = read_stat(pid);
        if (!s || state_is_ended(s->state()))
            return false;
        return !created || s->number(kFieldStartTime) == created;
    }
};

std::vector<Pid> list_pids()
{
    std::vector<Pid> pids;
    DIR* dir = ::opendir("/proc");
    if (!dir)
        return pids;
    while (const dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        if (*n < '1' || *n > '9')
            continue;
        Pid v = 0;
        const auto len = std::strlen(n);
        const auto [p, ec] = std::from_chars(n, n + len, v);
        if (ec == std::errc() && p == n + len)
            pids.push_back(v);
    }
    ::closedir(dir);

    detail::forget_cpu_readings_except(pids);
    return pids;
}

std::optional<std::string> process_name(Pid pid)
{
    // comm holds at most 16 bytes and comes back in one read: one open, one read,
    // one close per process, which is what keeps a scan of the whole table cheap.
    char path[48];
    std::snprintf(path, sizeof path, "/proc/%u/comm", pid);
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    char buf[64];
    ssize_t n;
    do {
        n = ::read(fd, buf, sizeof buf);
    } while (n < 0 && errno == EINTR);
    ::close(fd);
    if (n < 0)
        return std::nullopt;
    std::string comm(buf, static_cast<size_t>(n));
    if (!comm.empty() && comm.back() == '\n')
        comm.pop_back();
    return comm;
}

std::optional<std::vector<std::string>> process_cmdline(Pid pid)
{
    const auto raw = read_proc_file(pid, "cmdline");
    if (!raw)
        return std::nullopt;
    std::vector<std::string> args;
    size_t start = 0;
    while (start < raw->size()) {
        auto end = raw->find('\0', start);
        if (end == std::string::npos)
            end = raw->size();
        args.emplace_back(raw->substr(start, end - start));
        start = end + 1;
    }
    return args;
}

std::optional<CreationTime> process_creation_time(Pid pid)
{
    const auto s = read_stat(pid);
    if (!s)
        return std::nullopt;
    return s->number(kFieldStartTime);
}

ProcessOrigin process_origin(Pid pid)
{
    ProcessOrigin o;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%u/cwd", pid);
    std::string target(4096, '\0');
    const ssize_t n = ::readlink(path, target.data(), target.size());
    if (n > 0 && static_cast<size_t>(n) < target.size()) {
        target.resize(static_cast<size_t>(n));
        // A folder removed while the process runs reads as "<path> (deleted)": no folder.
        if (target.front() == '/' && target.find(" (deleted)") == std::string::npos)
            o.cwd = std::move(target);
    }
    if (const auto s = read_stat(pid)) {
        if (const auto parent = s->number(kFieldParent); parent && *parent > 0)
            o.parent = static_cast<Pid>(*parent);
        if (const auto session = s->number(kFieldSession); session && *session > 0)
            o.session = static_cast<Pid>(*session);
    }
    return o;
}

Pid current_pid() { return static_cast<Pid>(::getpid()); }

unsigned logical_cpu_count()
{
    const long n = ::sysconf(_SC_NPROCESSORS_ONLN);
    if (n > 0)
        return static_cast<unsigned>(n);
    const unsigned hc = std::thread::hardware_concurrency();
    return hc ? hc : 1;
}

Process::Process(std::shared_ptr<Impl> impl) : d(std::move(impl)) {}

std::optional<Process> Process::open(Pid pid)
{
    const auto before = process_creation_time(pid);
    if (!before)
        return std::nullopt;
    auto impl = std::make_shared<Impl>();
    impl->pid = pid;
    impl->pidfd = sys_pidfd_open(pid);
    if (impl->pidfd < 0 && errno == ESRCH)
        return std::nullopt;
    // Read the creation time again: if the id changed hands between the two reads,
    // the pidfd may name the newcomer, so give up on this id.
    const auto after = process_creation_time(pid);
    if (!after || *after != *before)
        return std::nullopt;
    impl->created = before;
    return Process(std::move(impl));
}

Pid Process::pid() const { return d->pid; }

std::optional<CreationTime> Process::creation_time() const { return d->created; }

std::optional<std::string> Process::name() const
{
    if (!is_running())
        return std::nullopt;
    return process_name(d->pid);
}

std::optional<std::vector<std::string>> Process::cmdline() const
{
    if (!is_running())
        return std::nullopt;
    return process_cmdline(d->pid);
}

bool Process::is_running() const
{
    if (d->pidfd >= 0) {
        pollfd p{d->pidfd, POLLIN, 0};
        int r;
        do {
            r = ::poll(&p, 1, 0);
        } while (r < 0 && errno == EINTR);
        if (r != 0) // readable: the process has ended (possibly a zombie)
            return false;
        // The pidfd cannot be fooled by reuse, but a stopped-and-dead race is cheap
        // to rule out by the state.
        const auto s = read_stat(d->pid);
        return s && !state_is_ended(s->state());
    }
    return d->same_process_alive();
}

static bool send_signal(const Process::Impl& d, int sig)
{
    if (d.pidfd >= 0)
        return sys_pidfd_send_signal(d.pidfd, sig) == 0;
    if (!d.same_process_alive())
        return false;
    return ::kill(static_cast<pid_t>(d.pid), sig) == 0;
}

bool Process::terminate() const { return send_signal(*d, SIGTERM); }

bool Process::kill() const { return send_signal(*d, SIGKILL); }

bool Process::wait(std::chrono::milliseconds timeout) const
{
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + timeout;
    if (d->pidfd >= 0) {
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now());
            pollfd p{d->pidfd, POLLIN, 0};
            const int r = ::poll(&p, 1, static_cast<int>(std::max<std::int64_t>(0, left.count())));
            if (r > 0)
                return true;
            if (r == 0)
                return !is_running();
            if (errno != EINTR)
                return false;
        }
    }
    for (;;) {
        if (!d->same_process_alive())
            return true;
        if (clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::optional<double> Process::cpu_percent() const
{
    const auto s = read_stat(d->pid);
    if (!s || state_is_ended(s->state()))
        return std::nullopt;
    const auto start = s->number(kFieldStartTime);
    if (d->created && start != d->created)
        return std::nullopt;
    const auto ut = s->number(kFieldUtime);
    const auto st = s->number(kFieldStime);
    if (!ut || !st || !start)
        return std::nullopt;
    static const double hz = static_cast<double>(::sysconf(_SC_CLK_TCK));
    return detail::cpu_share_since_last(d->pid, *start, static_cast<double>(*ut + *st) / hz);
}

std::optional<std::uint64_t> Process::rss_bytes() const
{
    if (!is_running())
        return std::nullopt;
    const auto statm = read_proc_file(d->pid, "statm");
    if (!statm)
        return std::nullopt;
    const auto sp = statm->find(' ');
    if (sp == std::string::npos)
        return std::nullopt;
    const auto rest = std::string_view(*statm).substr(sp + 1);
    std::uint64_t pages = 0;
    const auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), pages);
    if (ec != std::errc())
        return std::nullopt;
    static const std::uint64_t page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    return pages * page;
}

} // namespace hy::platform
