// A small program the platform tests start as a child.
//   out-err       writes to standard output and error in turn, ends without a final
//                 line break and exits with code 3
//   sleep N       waits N seconds, then exits 0
//   cwd           prints its working folder
//   args ...      prints each argument on a line of its own
//   env NAME...   prints each variable's value ("-" for one not set) on a line of its own
//   count-fds     prints how many descriptors it has open (Linux)
//   await-stop    prints "ready", waits (at most 60 s) for the termination request
//                 (SIGTERM; Ctrl+C on its console on Windows), then prints "saved" and
//                 exits 0, as a server that saves its world on the way out
//   quit-request  listens for the system's quit requests (the platform layer's), prints
//                 "ready", and on the first request prints "asked", takes 300 ms over
//                 its quit, prints "done", reports the quit handled and exits 0
// Output is written byte for byte (no CR LF translation on Windows), texts in UTF-8.

#include "core/platform/quit_request.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>
#endif

namespace {

// The arguments as UTF-8. On Windows they are split from the command line by
// CommandLineToArgvW, the rules the tests hold the platform layer's quoting to.
std::vector<std::string> arguments(int argc, char** argv)
{
#ifdef _WIN32
    (void)argc;
    (void)argv;
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<std::string> out;
    int n = 0;
    wchar_t** wargv = ::CommandLineToArgvW(::GetCommandLineW(), &n);
    for (int i = 0; i < n; ++i) {
        const int len = ::WideCharToMultiByte(CP_UTF8, 0, wargv[i], -1, nullptr, 0, nullptr, nullptr);
        std::string a(static_cast<size_t>(len > 0 ? len - 1 : 0), '\0');
        ::WideCharToMultiByte(CP_UTF8, 0, wargv[i], -1, a.data(), len, nullptr, nullptr);
        out.push_back(a);
    }
    ::LocalFree(wargv);
    return out;
#else
    return std::vector<std::string>(argv, argv + argc);
#endif
}

std::atomic<bool> g_stop_requested{false};

#ifdef _WIN32
BOOL WINAPI on_console_ctrl(DWORD type)
{
    if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT)
        return FALSE;
    g_stop_requested = true;
    return TRUE; // the main thread ends the process once it has "saved"
}
#else
extern "C" void on_term(int) { g_stop_requested = true; }
#endif

int await_stop()
{
#ifdef _WIN32
    ::SetConsoleCtrlHandler(on_console_ctrl, TRUE);
#else
    std::signal(SIGTERM, on_term);
    std::signal(SIGINT, on_term);
#endif
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!g_stop_requested) {
        if (std::chrono::steady_clock::now() >= until)
            return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::fputs("saved\n", stdout);
    std::fflush(stdout);
    return 0;
}

int quit_request()
{
    std::atomic<bool> asked{false};
    if (!hy::platform::listen_for_quit_requests([&asked] { asked = true; }))
        return 4;
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!asked) {
        if (std::chrono::steady_clock::now() >= until)
            return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::fputs("asked\n", stdout);
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::fputs("done\n", stdout);
    std::fflush(stdout);
    hy::platform::quit_request_handled();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const auto args = arguments(argc, argv);
    const std::string mode = args.size() > 1 ? args[1] : "";
    if (mode == "out-err") {
        std::fputs("out 1\n", stdout);
        std::fflush(stdout);
        std::fputs("err 1\n", stderr);
        std::fflush(stderr);
        std::fputs("out 2\nlast", stdout);
        std::fflush(stdout);
        return 3;
    }
    if (mode == "sleep" && args.size() > 2) {
        std::this_thread::sleep_for(std::chrono::seconds(std::atoi(args[2].c_str())));
        return 0;
    }
    if (mode == "await-stop")
        return await_stop();
    if (mode == "quit-request")
        return quit_request();
    if (mode == "cwd") {
        const auto cwd = std::filesystem::current_path().u8string();
        std::printf("%s\n", std::string(cwd.begin(), cwd.end()).c_str());
        return 0;
    }
    if (mode == "env") {
        for (size_t i = 2; i < args.size(); ++i) {
            const char* value = std::getenv(args[i].c_str());
            std::printf("%s\n", value ? value : "-");
        }
        return 0;
    }
    if (mode == "args") {
        for (size_t i = 2; i < args.size(); ++i)
            std::printf("%s\n", args[i].c_str());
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
