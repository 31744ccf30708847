// A small program the platform tests start as a child.
//   out-err       writes to standard output and error in turn, ends without a final
//                 line break and exits with code 3
//   sleep N       waits N seconds, then exits 0
//   cwd           prints its working folder
//   args ...      prints each argument on a line of its own
//   count-fds     prints how many descriptors it has open (Linux)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "out-err") {
        std::fputs("out 1\n", stdout);
        std::fflush(stdout);
        std::fputs("err 1\n", stderr);
        std::fflush(stderr);
        std::fputs("out 2\nlast", stdout);
        std::fflush(stdout);
        return 3;
    }
    if (mode == "sleep" && argc > 2) {
        std::this_thread::sleep_for(std::chrono::seconds(std::atoi(argv[2])));
        return 0;
    }
    if (mode == "cwd") {
        std::printf("%s\n", std::filesystem::current_path().string().c_str());
        return 0;
    }
    if (mode == "args") {
        for (int i = 2; i < argc; ++i)
            std::printf("%s\n", argv[i]);
        return 0;
    }
    if (mode == "count-fds") {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
            (void)e;
            ++n;
        }
        std::printf("%d\n", n - 1); // the iterator's own descriptor
        return 0;
    }
    return 2;
}
