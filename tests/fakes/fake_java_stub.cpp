// Stands in for the Java runtime's launcher inside generated runtime archives until a
// full fake game server takes its place: runs a loader's installer as the fake
// installers play them, or else prints a few lines in the game server's log form, the
// last one naming the arguments it was given, and exits 0.

#include "fakes/fake_server/fake_installers.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    const std::vector<std::string> argl(argv + 1, argv + argc);
    if (const auto code = fake::run_as_installer(argl))
        return *code;
    std::string args;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            args += ' ';
        args += argv[i];
    }
    std::printf("[12:00:00] [Server thread/INFO]: Starting minecraft server\n");
    std::printf("[12:00:00] [Server thread/INFO]: Done (1.234s)! For help, type \"help\"\n");
    std::printf("[12:00:00] [Server thread/INFO]: Arguments: %s\n", args.c_str());
    return 0;
}
