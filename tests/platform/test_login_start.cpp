// Starting the application at log-in: the entry made, found, replaced and removed.
// On Linux in a configuration folder of the test's own; on Windows in the current
// user's Run key (the test's own Wine prefix in CI), put back as it was afterwards.

#include <doctest/doctest.h>

#include "core/platform/login_start.h"
#include "test_os.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace hy::platform;

TEST_CASE("login start: on, again, off, off again")
{
#ifndef _WIN32
    const auto dir = std::filesystem::temp_directory_path() / "hy-login-start-test";
    hy::test_os::remove_tree(dir);
    hy::test_os::set_env("XDG_CONFIG_HOME", hy::test_os::utf8(dir).c_str());
#endif
    const bool before = login_start_enabled();
    const std::string program =
        hy::test_os::utf8(std::filesystem::temp_directory_path() / "Hy Folder 100%" / "hearthyard");

    set_login_start(true, program);
    CHECK(login_start_enabled());
    set_login_start(true, program); // replaced, not doubled
    CHECK(login_start_enabled());
#ifndef _WIN32
    std::ifstream in(login_start_location());
    std::stringstream text;
    text << in.rdbuf();
    CHECK(text.str().find("Exec=\"" + hy::test_os::utf8(std::filesystem::temp_directory_path()) +
                          "/Hy Folder 100%%/hearthyard\"\n") != std::string::npos);
    CHECK(text.str().find("[Desktop Entry]\n") == 0);
    CHECK_THROWS_AS(set_login_start(true, "/bad\npath"), LoginStartError);
#endif
    set_login_start(false, program);
    CHECK_FALSE(login_start_enabled());
    CHECK_NOTHROW(set_login_start(false, program));

    if (before)
        set_login_start(true, program);
#ifndef _WIN32
    hy::test_os::set_env("XDG_CONFIG_HOME", nullptr);
    hy::test_os::remove_tree(dir);
#endif
}
