#pragma once

// Makes the C library's character type UTF-8 when the environment chose a locale that
// is not (the plain C locale of a service or CI shell): libraries that convert file
// names through the C locale (libarchive) otherwise lose every non-ASCII name.
#ifndef _WIN32
#include <clocale>
#include <cstring>
#include <langinfo.h>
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

} // namespace hy::platform
