#pragma once

// What the Windows implementation shares: UTF-8 at the interfaces against UTF-16 in
// the W functions, the system's message texts, and an owning handle.

#include <windows.h>

#include <chrono>
#include <string>
#include <utility>

namespace hy::platform::win {

// Invalid UTF-8 becomes U+FFFD, unpaired UTF-16 surrogates the same in UTF-8.
std::wstring to_wide(const std::string& utf8);
std::string to_utf8(const wchar_t* text, std::size_t length);
inline std::string to_utf8(const std::wstring& text) { return to_utf8(text.data(), text.size()); }

// Lower case as file names compare on Windows (per UTF-16 unit).
std::wstring to_lower(std::wstring text);

// The system's text for an error code (GetLastError, WSAGetLastError), without the
// final full stop and line break, for instance "The system cannot find the file
// specified".
std::string system_message(DWORD code);

// Milliseconds for a Win32 wait: INFINITE is never asked for.
DWORD wait_ms(std::chrono::milliseconds t);

// Owns one kernel handle; both null and INVALID_HANDLE_VALUE count as none.
class Handle {
public:
    Handle() = default;
    explicit Handle(HANDLE h) : m_h(h) {}
    ~Handle() { reset(); }
    Handle(Handle&& other) noexcept : m_h(std::exchange(other.m_h, nullptr)) {}
    Handle& operator=(Handle&& other) noexcept
    {
        if (this != &other)
            reset(std::exchange(other.m_h, nullptr));
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE get() const { return m_h; }
    explicit operator bool() const { return m_h && m_h != INVALID_HANDLE_VALUE; }
    void reset(HANDLE h = nullptr)
    {
        if (*this)
            ::CloseHandle(m_h);
        m_h = h;
    }

private:
    HANDLE m_h = nullptr;
};

} // namespace hy::platform::win
