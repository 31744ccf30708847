#pragma once

// Child processes the application starts: game servers whose merged output it reads,
// and detached helpers it never looks at again. Plain standard C++ (no Qt); texts are
// UTF-8. Every child starts without a console window and in a session of its own, so
// that it outlives the application and shares no terminal with the shell that started
// it; it inherits no descriptor or handle of the application except its own pipe.

#include "core/platform/process_table.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace hy::platform {

// A child that could not be started. The message names the program and carries the
// system's reason ("Cannot start java: No such file or directory").
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A started child whose standard output and standard error arrive, interleaved in the
// order it writes them, in one pipe; its standard input is empty. Destroying the
// object closes the application's end of the pipe and leaves the child running.
//
// Threads: read_output() belongs to one reader thread; every other member may be
// called from any thread, concurrently with the reader.
// Variables to set in a child's environment, by name.
using Environment = std::vector<std::pair<std::string, std::string>>;

class ChildProcess {
public:
    // Starts `args` (program first; a program without a directory part is looked up
    // on the application's search path) with `cwd` as working folder (empty: the
    // application's own) and the application's environment with `env` applied: each
    // variable named there set to its value (on Windows names match in any letter
    // case). No shell is involved. Throws StartError.
    static std::shared_ptr<ChildProcess> start(const std::vector<std::string>& args, const std::string& cwd = {},
                                               const Environment& env = {});

    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    Pid pid() const;

    // Blocks until output is available and copies at most `size` bytes of it. Returns
    // the number of bytes, 0 once the pipe has ended (the child and every process that
    // inherited the pipe have ended), or -1 when the pipe fails.
    std::ptrdiff_t read_output(char* buffer, std::size_t size);

    // Non-blocking: the exit code once the child has ended, nullopt while it runs. A
    // child ended by a signal reports 128 + the signal number, as shells do. The first
    // call that sees the end releases the system's record of the child.
    std::optional<int> exit_code();

    // Waits up to `timeout` for the child to end; true when it has.
    bool wait(std::chrono::milliseconds timeout);

    // The termination request (SIGTERM; on Windows Ctrl+C on the child's console) and
    // the forced end (SIGKILL; on Windows the end of its job), sent to the child and to
    // every process it started that is still in its process group or shares its
    // console (a start script's Java, say). False when nothing could be signalled, for
    // instance because the child has ended already.
    bool terminate();
    bool kill();

    struct Impl;

private:
    explicit ChildProcess(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

// Starts `args` detached: not tracked, not waited for, standard input empty, standard
// output and error appended to `output_file` (created when missing). Throws StartError.
void start_detached(const std::vector<std::string>& args, const std::string& cwd, const std::string& output_file);

// Starts a helper whose output a person reads (the tunnel agent shows its claim link):
// untracked like start_detached. On Windows it gets a console window of its own and
// writes there (`output_file` is not used); elsewhere there is no window to give it,
// and its output is appended to `output_file`. Throws StartError.
void start_attended(const std::vector<std::string>& args, const std::string& cwd, const std::string& output_file);

} // namespace hy::platform
