#pragma once

// The computer's process table: enumeration, identity and control of processes.
// Plain standard C++ (no Qt) so that every OS implementation can be built and
// tested on its own. Texts are UTF-8.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hy::platform {

using Pid = std::uint32_t;

// When a process was created, in the platform's own units (clock ticks since boot on
// Linux, FILETIME on Windows). Only meaningful when compared with another creation
// time read on the same machine: later processes have greater values.
using CreationTime = std::uint64_t;

// Ids of every process of the computer, in the order in which the system lists them.
std::vector<Pid> list_pids();

// One-shot reads of a process by id. Each gives nullopt when the process has ended,
// denies access or the value cannot be read.
std::optional<std::string> process_name(Pid pid);                 // executable file name
std::optional<std::vector<std::string>> process_cmdline(Pid pid); // arguments, program first
std::optional<CreationTime> process_creation_time(Pid pid);

// Where a process comes from, for telling which server it belongs to when its command
// line does not say (a start script's `java @user_jvm_args.txt …` names no folder).
// Each part is missing when it cannot be read (another user's process, one that ended).
struct ProcessOrigin {
    std::optional<std::string> cwd; // its working folder, as an absolute path
    std::optional<Pid> parent;      // the process that started it, while that is known
    // POSIX: the id of its session; a launcher started in a session of its own
    // (ChildProcess::start) has the launcher's id, and so does everything it starts.
    // None on Windows, which has no such thing.
    std::optional<Pid> session;
};
ProcessOrigin process_origin(Pid pid);

// Id of the calling process.
Pid current_pid();

// Number of logical processors (at least 1).
unsigned logical_cpu_count();

// A handle on one process, pinned to the process that held the id when the handle was
// opened: when that process ends and another one takes over its id, the handle keeps
// reporting the first one as ended and never signals the newcomer.
// Copies share the same underlying handle. Safe to use from several threads.
class Process {
public:
    // Opens a handle on the process that has this id now; nullopt when there is none
    // or it cannot be opened.
    static std::optional<Process> open(Pid pid);

    Pid pid() const;
    std::optional<CreationTime> creation_time() const;
    std::optional<std::string> name() const;
    std::optional<std::vector<std::string>> cmdline() const;

    // True while this very process exists and has not ended (a process that has ended
    // but has not been reaped by its parent counts as ended).
    bool is_running() const;

    // The platform's termination request, which the process can answer by ending in
    // order (SIGTERM on POSIX; Ctrl+C on its console on Windows, or TerminateProcess
    // for a process without a console), and the forced end (SIGKILL,
    // TerminateProcess). False when the request could not be delivered, for instance
    // because the process has already gone.
    bool terminate() const;
    bool kill() const;

    // Waits until the process has ended, at most `timeout`. True when it has ended,
    // false on time-out or when the wait itself fails.
    bool wait(std::chrono::milliseconds timeout) const;

    // Share of one processor this process used since the previous reading of the same
    // process (by any handle, in any thread), in percent; can exceed 100 on several
    // cores. 0 on the first reading. nullopt when it cannot be read.
    std::optional<double> cpu_percent() const;

    // Resident memory in bytes.
    std::optional<std::uint64_t> rss_bytes() const;

    struct Impl;

private:
    explicit Process(std::shared_ptr<Impl> impl);
    std::shared_ptr<Impl> d;
};

} // namespace hy::platform
