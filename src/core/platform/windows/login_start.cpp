#include "core/platform/login_start.h"

#include "core/platform/windows/win_util.h"

#include <windows.h>

namespace hy::platform {

namespace {

const wchar_t* const kRunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const wchar_t* const kValue = L"Hearthyard";

} // namespace

bool login_start_enabled()
{
    return RegGetValueW(HKEY_CURRENT_USER, kRunKey, kValue, RRF_RT_REG_SZ, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

void set_login_start(bool on, const std::string& program)
{
    HKEY key = nullptr;
    LSTATUS s = RegCreateKeyExW(HKEY_CURRENT_USER, kRunKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
    if (s != ERROR_SUCCESS)
        throw LoginStartError("Cannot open the Run key: " + win::system_message(static_cast<DWORD>(s)));
    if (on) {
        // The whole path in quotes, so that one with blanks is not split.
        const std::wstring command = L"\"" + win::to_wide(program) + L"\"";
        s = RegSetValueExW(key, kValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                           static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
    } else {
        s = RegDeleteValueW(key, kValue);
        if (s == ERROR_FILE_NOT_FOUND)
            s = ERROR_SUCCESS;
    }
    RegCloseKey(key);
    if (s != ERROR_SUCCESS)
        throw LoginStartError("Cannot change the Run key: " + win::system_message(static_cast<DWORD>(s)));
}

std::string login_start_location()
{
    return "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run\\Hearthyard";
}

} // namespace hy::platform
