// Windows child processes: CreateProcessW without a console window and without a
// shell. The only handles a child inherits are the ones it is given (a handle list),
// so that a later server never holds an earlier server's pipe open. A tracked child is
// put in a job object of its own before it runs, so that terminating it also ends
// what it started (a start script's Java) and nothing else.

#include "core/platform/child_process.h"

#include "core/platform/start_checks.h"
#include "core/platform/windows/command_line.h"
#include "core/platform/windows/console_ctrl.h"
#include "core/platform/windows/win_util.h"

#include <algorithm>
#include <cwchar>
#include <climits>
#include <filesystem>
#include <mutex>
#include <thread>

namespace hy::platform {

namespace {

using win::Handle;

constexpr DWORD kTerminatedCode = 1;
// Large enough that a chatty server rarely waits for its reader.
constexpr DWORD kPipeBuffer = 64 * 1024;

[[noreturn]] void fail(const std::string& program, const std::string& why)
{
    throw StartError("Cannot start " + program + ": " + why);
}

bool is_file(const std::wstring& path)
{
    const DWORD attrs = ::GetFileAttributesW(path.c_str());
    return attrs != INVALID_FILE_ATTRIBUTES && !(attrs & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring absolute(const std::wstring& path)
{
    std::error_code ec;
    auto full = std::filesystem::absolute(std::filesystem::path(path), ec);
    return ec ? path : full.wstring();
}

// The file CreateProcessW is to run. A name without a folder is looked up in the
// folders of PATH only (not in the application's own folder or its working folder,
// where Windows would otherwise look first); a name without an extension gets ".exe".
// The command interpreter is always the system's own: its command line is built for
// its parser. Batch files are refused: Windows would run them through cmd.exe with a
// command line split by other rules than the one built for the program.
std::wstring resolve_program(const std::string& program)
{
    const std::filesystem::path name(win::to_wide(program));
    if (const auto bare = win::to_lower(name.wstring()); bare == L"cmd" || bare == L"cmd.exe") {
        wchar_t system[MAX_PATH];
        if (const UINT n = ::GetSystemDirectoryW(system, MAX_PATH); n > 0 && n < MAX_PATH)
            return (std::filesystem::path(system) / L"cmd.exe").wstring();
    }
    std::vector<std::wstring> candidates;
    const auto add = [&](const std::filesystem::path& p) {
        candidates.push_back(p.wstring());
        if (!p.has_extension())
            candidates.push_back(p.wstring() + L".exe");
    };
    if (name.has_parent_path() || name.has_root_name()) {
        add(absolute(name.wstring()));
    } else {
        const DWORD n = ::GetEnvironmentVariableW(L"PATH", nullptr, 0);
        std::wstring path(n, L'\0');
        path.resize(n ? ::GetEnvironmentVariableW(L"PATH", path.data(), n) : 0);
        std::size_t start = 0;
        while (start <= path.size()) {
            auto end = path.find(L';', start);
            if (end == std::wstring::npos)
                end = path.size();
            std::wstring dir = path.substr(start, end - start);
            dir.erase(std::remove(dir.begin(), dir.end(), L'"'), dir.end());
            if (!dir.empty())
                add(std::filesystem::path(dir) / name);
            start = end + 1;
        }
    }
    for (const auto& c : candidates) {
        if (!is_file(c))
            continue;
        if (const auto ext = win::to_lower(std::filesystem::path(c).extension().wstring());
            ext == L".bat" || ext == L".cmd")
            fail(program, "batch files are run through cmd.exe /c");
        return c;
    }
    fail(program, win::system_message(ERROR_FILE_NOT_FOUND));
}

SECURITY_ATTRIBUTES inheritable() { return SECURITY_ATTRIBUTES{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE}; }

// Standard input of every child: the empty NUL device.
Handle open_nul(const std::string& program)
{
    SECURITY_ATTRIBUTES sa = inheritable();
    Handle h(::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, OPEN_EXISTING, 0, nullptr));
    if (!h)
        fail(program, win::system_message(::GetLastError()));
    return h;
}

struct Started {
    Handle process;
    Handle thread;
    DWORD pid = 0;
};

// The application's environment block with `env` applied (names in any letter case),
// sorted by name as CreateProcessW wants it; empty for no change.
std::wstring environment_block(const Environment& env)
{
    if (env.empty())
        return {};
    std::vector<std::wstring> entries;
    if (wchar_t* block = ::GetEnvironmentStringsW()) {
        for (const wchar_t* p = block; *p; p += std::wcslen(p) + 1)
            entries.emplace_back(p);
        ::FreeEnvironmentStringsW(block);
    }
    const auto name_of = [](const std::wstring& entry) {
        // "=C:=C:\\x" entries (a drive's folder) begin with their "=".
        const auto eq = entry.find(L'=', 1);
        return win::to_lower(entry.substr(0, eq));
    };
    for (const auto& [name, value] : env) {
        const std::wstring wide = win::to_wide(name);
        std::erase_if(entries, [&](const std::wstring& e) { return name_of(e) == win::to_lower(wide); });
        entries.push_back(wide + L"=" + win::to_wide(value));
    }
    std::sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) { return name_of(a) < name_of(b); });
    std::wstring out;
    for (const auto& e : entries) {
        out += e;
        out.push_back(L'\0');
    }
    out.push_back(L'\0');
    return out;
}

// Creates the process with `in` as standard input and `out` as standard output and
// error; these two are the only handles it inherits. `flags` adds creation flags.
// The caller has checked `args` and `cwd`.
Started create(const std::vector<std::string>& args, const std::string& cwd, HANDLE in, HANDLE out, DWORD flags,
               const Environment& env = {})
{
    const std::string& program = args.front();
    const std::wstring file = resolve_program(program);
    std::wstring line = win::build_command_line(args);
    const std::wstring dir = cwd.empty() ? std::wstring() : absolute(win::to_wide(cwd));

    SIZE_T size = 0;
    ::InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    std::vector<unsigned char> storage(size);
    auto* attrs = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage.data());
    if (!::InitializeProcThreadAttributeList(attrs, 1, 0, &size))
        fail(program, win::system_message(::GetLastError()));
    HANDLE inherited[] = {in, out};
    const bool ok = ::UpdateProcThreadAttribute(attrs, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherited,
                                                sizeof inherited, nullptr, nullptr);
    if (!ok) {
        const DWORD err = ::GetLastError();
        ::DeleteProcThreadAttributeList(attrs);
        fail(program, win::system_message(err));
    }

    STARTUPINFOEXW si{};
    si.StartupInfo.cb = sizeof si;
    si.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    si.StartupInfo.hStdInput = in;
    si.StartupInfo.hStdOutput = out;
    si.StartupInfo.hStdError = out;
    si.lpAttributeList = attrs;
    PROCESS_INFORMATION pi{};
    std::wstring block = environment_block(env);
    const BOOL created =
        ::CreateProcessW(file.c_str(), line.data(), nullptr, nullptr, TRUE,
                         CREATE_NO_WINDOW | EXTENDED_STARTUPINFO_PRESENT | CREATE_UNICODE_ENVIRONMENT | flags,
                         block.empty() ? nullptr : block.data(), dir.empty() ? nullptr : dir.c_str(),
                         &si.StartupInfo, &pi);
    const DWORD err = ::GetLastError();
    ::DeleteProcThreadAttributeList(attrs);
    if (!created)
        fail(program, win::system_message(err));
    return {Handle(pi.hProcess), Handle(pi.hThread), pi.dwProcessId};
}

} // namespace

struct ChildProcess::Impl {
    Pid pid = 0;
    Handle out_read;
    // Holds the child and everything it starts; none when the system refused to put
    // the child in a job (then only the child itself is ended).
    Handle job;

    // Guards the process handle, which is closed once the end has been seen so that
    // the child's id is free for the system to reuse, as a reaped child's is.
    std::mutex mutex;
    Handle process;
    std::optional<int> code;

    // Caller holds `mutex`.
    bool ended_locked()
    {
        if (code)
            return true;
        if (::WaitForSingleObject(process.get(), 0) != WAIT_OBJECT_0)
            return false;
        DWORD c = 0;
        ::GetExitCodeProcess(process.get(), &c);
        code = static_cast<int>(c);
        process.reset();
        return true;
    }

    bool end_all()
    {
        std::lock_guard lock(mutex);
        if (job) {
            JOBOBJECT_BASIC_ACCOUNTING_INFORMATION info{};
            if (::QueryInformationJobObject(job.get(), JobObjectBasicAccountingInformation, &info, sizeof info,
                                            nullptr) &&
                info.ActiveProcesses == 0)
                return false;
            return ::TerminateJobObject(job.get(), kTerminatedCode) != 0;
        }
        if (ended_locked())
            return false;
        return ::TerminateProcess(process.get(), kTerminatedCode) != 0;
    }
};

ChildProcess::ChildProcess(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

ChildProcess::~ChildProcess() = default;

std::shared_ptr<ChildProcess> ChildProcess::start(const std::vector<std::string>& args, const std::string& cwd,
                                                   const Environment& env)
{
    detail::check_start_args(args, cwd);
    const std::string& program = args.front();
    HANDLE read_end = nullptr, write_end = nullptr;
    if (!::CreatePipe(&read_end, &write_end, nullptr, kPipeBuffer))
        fail(program, win::system_message(::GetLastError()));
    Handle out_read(read_end), out_write(write_end);
    // Inheritable only while the child is created, and then only through its list.
    if (!::SetHandleInformation(out_write.get(), HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT))
        fail(program, win::system_message(::GetLastError()));
    const Handle nul = open_nul(program);

    Started child = create(args, cwd, nul.get(), out_write.get(), CREATE_SUSPENDED, env);
    out_write.reset(); // the child holds the only write end now

    auto impl = std::make_unique<Impl>();
    impl->pid = child.pid;
    impl->out_read = std::move(out_read);
    // Into the job before its first instruction, so that nothing it starts escapes.
    impl->job = Handle(::CreateJobObjectW(nullptr, nullptr));
    if (impl->job && !::AssignProcessToJobObject(impl->job.get(), child.process.get()))
        impl->job.reset();
    if (::ResumeThread(child.thread.get()) == static_cast<DWORD>(-1)) {
        const DWORD err = ::GetLastError();
        ::TerminateProcess(child.process.get(), kTerminatedCode);
        fail(program, win::system_message(err));
    }
    impl->process = std::move(child.process);
    return std::shared_ptr<ChildProcess>(new ChildProcess(std::move(impl)));
}

Pid ChildProcess::pid() const { return d->pid; }

std::ptrdiff_t ChildProcess::read_output(char* buffer, std::size_t size)
{
    if (size == 0)
        return 0;
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size, INT_MAX));
    for (;;) {
        DWORD n = 0;
        if (::ReadFile(d->out_read.get(), buffer, want, &n, nullptr)) {
            if (n > 0)
                return static_cast<std::ptrdiff_t>(n);
            continue; // the child wrote zero bytes: not the end
        }
        return ::GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
    }
}

std::optional<int> ChildProcess::exit_code()
{
    std::lock_guard lock(d->mutex);
    if (!d->ended_locked())
        return std::nullopt;
    return d->code;
}

bool ChildProcess::wait(std::chrono::milliseconds timeout)
{
    // Wait on a copy of the handle, outside the lock: another thread may see the end
    // and close the original meanwhile.
    HANDLE copy = nullptr;
    {
        std::lock_guard lock(d->mutex);
        if (d->ended_locked())
            return true;
        if (!::DuplicateHandle(::GetCurrentProcess(), d->process.get(), ::GetCurrentProcess(), &copy, SYNCHRONIZE,
                               FALSE, 0))
            copy = nullptr;
    }
    if (copy) {
        ::WaitForSingleObject(copy, win::wait_ms(timeout));
        ::CloseHandle(copy);
        return exit_code().has_value();
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!exit_code()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The request is Ctrl+C on the child's hidden console, which reaches the child and
// everything it started that shares that console (a start script's Java); a child
// without a console is ended with everything it started, as by kill().
bool ChildProcess::terminate()
{
    {
        std::lock_guard lock(d->mutex);
        if (d->ended_locked())
            return false;
        // Under the lock, the process handle stays open, so its id cannot be reused.
        if (win::send_ctrl_c(d->pid))
            return true;
    }
    return d->end_all();
}

bool ChildProcess::kill() { return d->end_all(); }

void start_detached(const std::vector<std::string>& args, const std::string& cwd, const std::string& output_file)
{
    detail::check_start_args(args, cwd);
    const std::string& program = args.front();
    SECURITY_ATTRIBUTES sa = inheritable();
    // Append-only access: every write of the child lands at the file's current end.
    const Handle out(::CreateFileW(win::to_wide(output_file).c_str(), FILE_APPEND_DATA | SYNCHRONIZE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &sa, OPEN_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!out)
        fail(program, "cannot open " + output_file + ": " + win::system_message(::GetLastError()));
    const Handle nul = open_nul(program);
    // Not tracked: closing the handles leaves nothing behind once it ends.
    create(args, cwd, nul.get(), out.get(), 0);
}

void start_attended(const std::vector<std::string>& args, const std::string& cwd, const std::string& /*output_file*/)
{
    detail::check_start_args(args, cwd);
    const std::string& program = args.front();
    const std::wstring file = resolve_program(program);
    std::wstring line = win::build_command_line(args);
    const std::wstring dir = cwd.empty() ? std::wstring() : absolute(win::to_wide(cwd));
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // A console window of its own, its output there; it inherits no handle at all.
    if (!::CreateProcessW(file.c_str(), line.data(), nullptr, nullptr, FALSE,
                          CREATE_NEW_CONSOLE | CREATE_UNICODE_ENVIRONMENT, nullptr, dir.empty() ? nullptr : dir.c_str(),
                          &si, &pi))
        fail(program, win::system_message(::GetLastError()));
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
}

} // namespace hy::platform
