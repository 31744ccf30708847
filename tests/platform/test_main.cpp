#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest/doctest.h>

#include "test_os.h"

#include <cstdio>

int main(int argc, char** argv)
{
    // Unbuffered, so that a test that hangs until the time-limit shows where it was.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (!hy::test_os::start_sockets()) {
        std::fputs("cannot start the socket library\n", stderr);
        return 1;
    }
    doctest::Context context(argc, argv);
    return context.run();
}
