// Windows process table: ids and names from a Toolhelp32 snapshot, everything else
// through a process handle. A handle keeps its process's id from being given to
// another process for as long as it is open, so a Process stays pinned to the process
// it was opened on.

#include "core/platform/process_table.h"

#include "core/platform/cpu_readings.h"
#include "core/platform/windows/command_line.h"
#include "core/platform/windows/console_ctrl.h"
#include "core/platform/windows/win_util.h"

#include <psapi.h>
#include <tlhelp32.h>
#include <winternl.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace hy::platform {

namespace {

using win::Handle;

constexpr DWORD kQuery = PROCESS_QUERY_LIMITED_INFORMATION;
constexpr DWORD kTerminatedCode = 1;

// Not declared by every SDK: available from Windows 8.1 on.
constexpr auto kProcessCommandLineInformation = static_cast<PROCESSINFOCLASS>(60);
constexpr NTSTATUS kStatusInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004L);
constexpr NTSTATUS kStatusBufferTooSmall = static_cast<NTSTATUS>(0xC0000023L);
constexpr NTSTATUS kStatusBufferOverflow = static_cast<NTSTATUS>(0x80000005L);

std::uint64_t ticks_of(const FILETIME& t) { return (std::uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime; }

// The widest handle the caller may have, down to one that can only read.
Handle open_process(Pid pid, bool with_terminate)
{
    const DWORD tiers[] = {SYNCHRONIZE | kQuery | PROCESS_TERMINATE, SYNCHRONIZE | kQuery, kQuery};
    for (const DWORD rights : tiers) {
        if (!with_terminate && (rights & PROCESS_TERMINATE))
            continue;
        if (HANDLE h = ::OpenProcess(rights, FALSE, pid))
            return Handle(h);
        if (::GetLastError() != ERROR_ACCESS_DENIED)
            break; // no such process
    }
    return {};
}

// A handle without SYNCHRONIZE cannot be waited on; its exit code still tells,
// except for a process that ended with the code that means "still active".
bool has_ended(HANDLE h)
{
    const DWORD r = ::WaitForSingleObject(h, 0);
    if (r == WAIT_OBJECT_0)
        return true;
    if (r == WAIT_TIMEOUT)
        return false;
    DWORD code = 0;
    return !::GetExitCodeProcess(h, &code) || code != STILL_ACTIVE;
}

std::optional<CreationTime> creation_of(HANDLE h)
{
    FILETIME created, exited, kernel, user;
    if (!::GetProcessTimes(h, &created, &exited, &kernel, &user))
        return std::nullopt;
    return ticks_of(created);
}

std::optional<std::string> image_name_of(HANDLE h)
{
    std::wstring path(32768, L'\0');
    DWORD size = static_cast<DWORD>(path.size());
    if (!::QueryFullProcessImageNameW(h, 0, path.data(), &size))
        return std::nullopt;
    path.resize(size);
    if (const auto sep = path.find_last_of(L"\\/"); sep != std::wstring::npos)
        path.erase(0, sep + 1);
    return win::to_utf8(path);
}

// The names and parents Toolhelp reports for every process, including those this user
// cannot open. Kept from the last enumeration of the whole table.
struct SnapshotNames {
    std::mutex mutex;
    std::unordered_map<Pid, std::string> names;
    std::unordered_map<Pid, Pid> parents;
};
SnapshotNames& snapshot_names()
{
    static auto* s = new SnapshotNames; // never destroyed: detached threads may read it at exit
    return *s;
}

// Ids and executable names of every process, in the snapshot's order; the names
// replace the kept ones. The idle pseudo-process (id 0) is left out.
std::vector<Pid> take_snapshot()
{
    std::vector<Pid> pids;
    std::unordered_map<Pid, std::string> names;
    std::unordered_map<Pid, Pid> parents;
    Handle snap(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snap)
        return pids;
    PROCESSENTRY32W e{};
    e.dwSize = sizeof e;
    for (BOOL ok = ::Process32FirstW(snap.get(), &e); ok; ok = ::Process32NextW(snap.get(), &e)) {
        if (e.th32ProcessID == 0)
            continue;
        pids.push_back(e.th32ProcessID);
        names.emplace(e.th32ProcessID, win::to_utf8(std::wstring(e.szExeFile)));
        if (e.th32ParentProcessID != 0)
            parents.emplace(e.th32ProcessID, e.th32ParentProcessID);
    }
    auto& kept = snapshot_names();
    std::lock_guard lock(kept.mutex);
    kept.names = std::move(names);
    kept.parents = std::move(parents);
    return pids;
}

std::optional<std::string> snapshot_name(Pid pid, bool fresh)
{
    auto& kept = snapshot_names();
    if (!fresh) {
        std::lock_guard lock(kept.mutex);
        if (const auto it = kept.names.find(pid); it != kept.names.end())
            return it->second;
    }
    take_snapshot();
    std::lock_guard lock(kept.mutex);
    if (const auto it = kept.names.find(pid); it != kept.names.end())
        return it->second;
    return std::nullopt;
}

// A text of another process's memory that a UNICODE_STRING of it describes.
std::optional<std::wstring> remote_text(HANDLE h, const UNICODE_STRING& text)
{
    std::wstring out(text.Length / sizeof(wchar_t), L'\0');
    SIZE_T got = 0;
    if (!out.empty() && !::ReadProcessMemory(h, text.Buffer, out.data(), out.size() * sizeof(wchar_t), &got))
        return std::nullopt;
    return out;
}

// The process parameters block out of the process's own memory (its PEB). Only for
// processes of this program's word size. `h` gets the handle it was read through.
bool read_parameters(Pid pid, Handle& h, RTL_USER_PROCESS_PARAMETERS& params)
{
    h = Handle(::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid));
    if (!h)
        return false;
    BOOL wow64 = FALSE;
    if (!::IsWow64Process(h.get(), &wow64))
        return false;
    BOOL self_wow64 = FALSE;
    ::IsWow64Process(::GetCurrentProcess(), &self_wow64);
    if (wow64 != self_wow64)
        return false;
    PROCESS_BASIC_INFORMATION basic{};
    ULONG len = 0;
    if (::NtQueryInformationProcess(h.get(), ProcessBasicInformation, &basic, sizeof basic, &len) != 0 ||
        !basic.PebBaseAddress)
        return false;
    PEB peb{};
    SIZE_T got = 0;
    if (!::ReadProcessMemory(h.get(), basic.PebBaseAddress, &peb, sizeof peb, &got) || !peb.ProcessParameters)
        return false;
    return ::ReadProcessMemory(h.get(), peb.ProcessParameters, &params, sizeof params, &got) != 0;
}

// Reads the command line out of the process's own memory, for systems that do not
// hand it out (Windows before 8.1, Wine). The id is pinned by the caller's handle.
std::optional<std::wstring> command_line_from_peb(Pid pid)
{
    Handle h;
    RTL_USER_PROCESS_PARAMETERS params{};
    if (!read_parameters(pid, h, params))
        return std::nullopt;
    return remote_text(h.get(), params.CommandLine);
}

// The working folder out of the process parameters: the public declaration hides it
// among its reserved words, where the fifth pointer-sized word on (after the console
// and standard handles) begins the CurrentDirectory's DosPath on 32 and 64 bits alike.
std::optional<std::wstring> current_directory_from_peb(Pid pid)
{
    Handle h;
    RTL_USER_PROCESS_PARAMETERS params{};
    if (!read_parameters(pid, h, params))
        return std::nullopt;
    UNICODE_STRING dos_path{};
    std::memcpy(&dos_path, &params.Reserved2[5], sizeof dos_path);
    auto dir = remote_text(h.get(), dos_path);
    // "C:\\server\\" loses its last separator; a drive's root ("C:\\") keeps it.
    if (dir && dir->size() > 3 && (dir->back() == L'\\' || dir->back() == L'/'))
        dir->pop_back();
    return dir;
}

// `h` may be a handle with the least rights; it pins the id for the fallback.
std::optional<std::wstring> command_line_of(Pid pid, HANDLE h)
{
    std::vector<unsigned char> buffer(4096);
    for (int attempt = 0; attempt < 4; ++attempt) {
        ULONG needed = 0;
        const NTSTATUS st = ::NtQueryInformationProcess(h, kProcessCommandLineInformation, buffer.data(),
                                                        static_cast<ULONG>(buffer.size()), &needed);
        if (st == 0) {
            const auto* text = reinterpret_cast<const UNICODE_STRING*>(buffer.data());
            return std::wstring(text->Buffer, text->Length / sizeof(wchar_t));
        }
        if (st == kStatusInfoLengthMismatch || st == kStatusBufferTooSmall || st == kStatusBufferOverflow) {
            buffer.resize(std::max<std::size_t>(needed, buffer.size() * 2));
            continue;
        }
        break;
    }
    return command_line_from_peb(pid);
}

std::optional<std::vector<std::string>> split_of(const std::optional<std::wstring>& line)
{
    if (!line)
        return std::nullopt;
    return win::split_command_line(*line);
}

} // namespace

struct Process::Impl {
    Pid pid = 0;
    Handle handle;
    std::optional<CreationTime> created;
};

std::vector<Pid> list_pids()
{
    auto pids = take_snapshot();
    detail::forget_cpu_readings_except(pids);
    return pids;
}

std::optional<std::string> process_name(Pid pid)
{
    if (const Handle h = open_process(pid, false)) {
        if (has_ended(h.get()))
            return std::nullopt;
        if (auto name = image_name_of(h.get()))
            return name;
    }
    // A process this user cannot open still shows its name in the snapshot.
    return snapshot_name(pid, false);
}

std::optional<std::vector<std::string>> process_cmdline(Pid pid)
{
    const Handle h = open_process(pid, false);
    if (!h || has_ended(h.get()))
        return std::nullopt;
    return split_of(command_line_of(pid, h.get()));
}

std::optional<CreationTime> process_creation_time(Pid pid)
{
    const Handle h = open_process(pid, false);
    if (!h || has_ended(h.get()))
        return std::nullopt;
    return creation_of(h.get());
}

ProcessOrigin process_origin(Pid pid)
{
    ProcessOrigin o;
    if (const auto dir = current_directory_from_peb(pid); dir && !dir->empty())
        o.cwd = win::to_utf8(*dir);
    auto& kept = snapshot_names();
    for (int attempt = 0; attempt < 2 && !o.parent; ++attempt) {
        if (attempt == 1)
            take_snapshot(); // a process newer than the last enumeration
        std::lock_guard lock(kept.mutex);
        if (const auto it = kept.parents.find(pid); it != kept.parents.end())
            o.parent = it->second;
    }
    return o;
}

Pid current_pid() { return ::GetCurrentProcessId(); }

unsigned logical_cpu_count()
{
    if (const DWORD n = ::GetActiveProcessorCount(ALL_PROCESSOR_GROUPS); n > 0)
        return n;
    SYSTEM_INFO info{};
    ::GetSystemInfo(&info);
    return std::max<unsigned>(1, info.dwNumberOfProcessors);
}

Process::Process(std::shared_ptr<Impl> impl) : d(std::move(impl)) {}

std::optional<Process> Process::open(Pid pid)
{
    Handle h = open_process(pid, true);
    if (!h || has_ended(h.get()))
        return std::nullopt;
    const auto created = creation_of(h.get());
    if (!created)
        return std::nullopt;
    auto impl = std::make_shared<Impl>();
    impl->pid = pid;
    impl->handle = std::move(h);
    impl->created = created;
    return Process(std::move(impl));
}

Pid Process::pid() const { return d->pid; }

std::optional<CreationTime> Process::creation_time() const { return d->created; }

std::optional<std::string> Process::name() const
{
    if (!is_running())
        return std::nullopt;
    if (auto name = image_name_of(d->handle.get()))
        return name;
    return snapshot_name(d->pid, true); // fresh: the id is pinned, the kept table may be older
}

std::optional<std::vector<std::string>> Process::cmdline() const
{
    if (!is_running())
        return std::nullopt;
    return split_of(command_line_of(d->pid, d->handle.get()));
}

bool Process::is_running() const { return !has_ended(d->handle.get()); }

// The request is Ctrl+C on the process's console, which a console program (the Java
// runtime: its shutdown hooks) answers by ending in order. A process without a console
// (a windowed program) has nothing to answer with and is ended at once, as by kill().
bool Process::terminate() const
{
    if (has_ended(d->handle.get()))
        return false;
    // The handle held here keeps the id from being reused while the event is sent.
    if (win::send_ctrl_c(d->pid))
        return true;
    return kill();
}

bool Process::kill() const
{
    if (has_ended(d->handle.get()))
        return false;
    return ::TerminateProcess(d->handle.get(), kTerminatedCode) != 0;
}

bool Process::wait(std::chrono::milliseconds timeout) const
{
    const DWORD r = ::WaitForSingleObject(d->handle.get(), win::wait_ms(timeout));
    if (r == WAIT_OBJECT_0)
        return true;
    if (r == WAIT_TIMEOUT)
        return false;
    // A handle without SYNCHRONIZE: watch the exit code instead.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (has_ended(d->handle.get()))
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::optional<double> Process::cpu_percent() const
{
    FILETIME created, exited, kernel, user;
    if (has_ended(d->handle.get()) || !::GetProcessTimes(d->handle.get(), &created, &exited, &kernel, &user))
        return std::nullopt;
    const double seconds = static_cast<double>(ticks_of(kernel) + ticks_of(user)) / 1e7; // 100 ns units
    return detail::cpu_share_since_last(d->pid, ticks_of(created), seconds);
}

std::optional<std::uint64_t> Process::rss_bytes() const
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (has_ended(d->handle.get()) || !::GetProcessMemoryInfo(d->handle.get(), &counters, sizeof counters))
        return std::nullopt;
    return counters.WorkingSetSize;
}

} // namespace hy::platform
