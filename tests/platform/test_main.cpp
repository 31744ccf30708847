#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest/doctest.h>

#include "test_os.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (!hy::test_os::start_sockets()) {
        std::fputs("cannot start the socket library\n", stderr);
        return 1;
    }
    doctest::Context context(argc, argv);
    return context.run();
}
