#include "core/platform/new_file.h"

#include "core/platform/windows/win_util.h"

#include <windows.h>

namespace hy::platform {

namespace {

std::error_code last_error() { return {int(GetLastError()), std::system_category()}; }

// Seconds and nanoseconds since 1970 as a FILETIME (100 ns steps since 1601).
FILETIME file_time(std::int64_t secs, long nsec)
{
    const ULONGLONG t = ULONGLONG(secs + 11644473600LL) * 10000000ULL + ULONGLONG(nsec / 100);
    FILETIME ft;
    ft.dwLowDateTime = DWORD(t & 0xFFFFFFFFu);
    ft.dwHighDateTime = DWORD(t >> 32);
    return ft;
}

} // namespace

NewFile::~NewFile()
{
    if (m_handle)
        CloseHandle(m_handle);
}

std::error_code NewFile::create(const std::string& path, unsigned mode)
{
    const HANDLE h = CreateFileW(win::to_wide(path).c_str(), GENERIC_WRITE | FILE_WRITE_ATTRIBUTES, 0, nullptr,
                                 CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return last_error();
    m_handle = h;
    m_mode = mode;
    m_path = path;
    return {};
}

std::error_code NewFile::write_at(const void* data, std::size_t size, std::int64_t offset)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        OVERLAPPED at{};
        at.Offset = DWORD(std::uint64_t(offset) & 0xFFFFFFFFu);
        at.OffsetHigh = DWORD(std::uint64_t(offset) >> 32);
        const DWORD chunk = size > 0x40000000u ? 0x40000000u : DWORD(size);
        DWORD n = 0;
        if (!WriteFile(m_handle, p, chunk, &n, &at))
            return last_error();
        if (n == 0)
            return std::make_error_code(std::errc::no_space_on_device);
        p += n;
        size -= n;
        offset += n;
    }
    return {};
}

std::error_code NewFile::set_times(std::int64_t atime, long atime_nsec, std::int64_t mtime, long mtime_nsec)
{
    const FILETIME a = file_time(atime, atime_nsec), m = file_time(mtime, mtime_nsec);
    return SetFileTime(m_handle, nullptr, &a, &m) ? std::error_code() : last_error();
}

std::error_code NewFile::close()
{
    const HANDLE h = m_handle;
    m_handle = nullptr;
    if (h && !CloseHandle(h))
        return last_error();
    // Without the owner's write bit the file is read-only.
    if (h && !(m_mode & 0200) && !SetFileAttributesW(win::to_wide(m_path).c_str(), FILE_ATTRIBUTE_READONLY))
        return last_error();
    return {};
}

} // namespace hy::platform
