#pragma once

// Makes the C library's character type UTF-8 when the environment chose a locale that
// is not (the plain C locale of a service or CI shell): libraries that convert file
// names through the C locale (libarchive) otherwise lose every non-ASCII name.
#ifndef _WIN32
#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <locale.h>
#endif

namespace hy::platform {

inline void ensure_utf8_ctype()
{
#ifndef _WIN32
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    if (!codeset || std::strcmp(codeset, "UTF-8") != 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
#endif
}

// For its lifetime, makes the calling thread's character type UTF-8 (and leaves the
// process's locale and every other thread alone), so that file names pass through
// libraries that convert them via the C locale unharmed even where main() did not
// set a UTF-8 locale (tests, tools). Not copyable; a no-op where not needed.
class ScopedUtf8Ctype {
public:
#ifndef _WIN32
    ScopedUtf8Ctype() : m_utf8(newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr)))
    {
        if (m_utf8)
            m_previous = uselocale(m_utf8);
    }
    ~ScopedUtf8Ctype()
    {
        if (m_utf8) {
            uselocale(m_previous);
            freelocale(m_utf8);
        }
    }
#else
    ScopedUtf8Ctype() = default;
#endif
    ScopedUtf8Ctype(const ScopedUtf8Ctype&) = delete;
    ScopedUtf8Ctype& operator=(const ScopedUtf8Ctype&) = delete;

private:
#ifndef _WIN32
    locale_t m_utf8 = nullptr;
    locale_t m_previous = nullptr;
#endif
};

} // namespace hy::platform
