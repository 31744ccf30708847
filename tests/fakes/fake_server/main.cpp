// The fake game server's main thread: command line, properties, world folders, console
// output and the stop sequence.
//
// Environment (all optional):
//   HY_FAKE_IGNORE_TERM=1        ignore the termination request (SIGTERM)
//   HY_FAKE_SLOW_STOP=S          take S seconds to stop after "stop" or SIGTERM
//   HY_FAKE_FLOOD_SECONDS=S      after start-up, print log lines as fast as possible for S s
//   HY_FAKE_FLOOD_LINES=N        after start-up, print N numbered log lines at once
//   HY_FAKE_FLOOD_REPORT=PATH    write the number of flood lines printed to PATH
//   HY_FAKE_PRINT_FILE=PATH      print PATH's bytes unchanged and exit 0 (no server)
//   HY_FAKE_NO_RCON=1            never open the RCON port
//   HY_FAKE_SILENT_RCON=1        accept RCON connections and never answer
//   HY_FAKE_PLAYERS=a,b          players online from the start
//   HY_FAKE_LIFETIME=S           exit by itself after S seconds (a safety net for tests)
//   HY_FAKE_STATUS_PAD=N         add N characters to the status reply, sent in pieces
//   HY_FAKE_STATUS_JSON=TEXT     send TEXT as the status document instead
//   HY_FAKE_STARTUP_DELAY_MS=N   take N ms before the ports open and "Done" is printed
//   HY_FAKE_TICK_MS=N            after start-up, print one log line every N ms
//   HY_FAKE_SAVE_MS=N            "save-all" takes N ms
//   HY_FAKE_SAVE_REPLY=MODE      "full": the reply of "save-all" holds "Saved the game";
//                                "short": only the console shows it; "never": the save
//                                never ends; "error": the save fails at once
//   HY_FAKE_OLD_SAVE_WORDS=1     the save's lines as servers before 1.13 print them
//                                ("Saving...", "Saved the world")
//   HY_FAKE_COMMAND_LOG=PATH     append every command run to PATH
//   HY_FAKE_LATEST_LOG=1         also write the console to logs/latest.log, as the game does
//   HY_FAKE_EXIT_AFTER=S         crash S seconds after "Done": error lines, a crash report
//                                in crash-reports/, exit code HY_FAKE_EXIT_CODE (default 1)
//   HY_FAKE_CRASH_TIMES=N        with HY_FAKE_EXIT_AFTER: only the first N starts in this
//                                folder crash (counted in fake_crash_count)
//   HY_FAKE_PING_OFF_AFTER=S     stop answering the status ping S seconds after "Done"
//   HY_FAKE_PING_ON_AFTER=S      with HY_FAKE_PING_OFF_AFTER: answer it again S seconds later
//   HY_FAKE_JAVA_TOO_OLD=N       act as a Java N too old for server.jar: print Java's
//                                class-version error and exit 1
//   HY_FAKE_FAULT_FILE=NAME      read further HY_FAKE_* settings as NAME=value lines
//                                from the file NAME in the working folder (per server)
//
// Console commands (standard input or RCON): list, stop, op NAME, deop NAME,
// whitelist add|remove NAME, whitelist list, whitelist reload, whitelist on|off,
// say TEXT, save-off, save-on, save-all [flush] (writes world/save-marker.txt); and for tests: fake join NAME, fake
// leave NAME, fake long N (a reply of N UTF-16 units), fake print TEXT (a console line).

#include "fake_installers.h"
#include "fake_server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace fake {

std::atomic<bool> g_ping_off{false};

namespace {

std::mutex g_out_mutex;

std::mutex g_stop_mutex;
std::condition_variable g_stop_cv;
bool g_stop_requested = false;
int g_stop_code = 0;

std::string env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

double env_number(const char* name)
{
    const std::string v = env(name);
    return v.empty() ? 0.0 : std::atof(v.c_str());
}

// The arguments after the program with every @file replaced by the arguments it holds,
// split as Java splits them: at blanks and line breaks, "…" and '…' keep blanks, a
// line's # begins a comment. A file that cannot be read ends the program as Java does.
std::vector<std::string> java_arguments(int argc, char** argv)
{
    std::vector<std::string> out;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.size() < 2 || a[0] != '@' || a[1] == '@') {
            out.push_back(a.rfind("@@", 0) == 0 ? a.substr(1) : a);
            continue;
        }
        std::ifstream in(a.substr(1));
        if (!in) {
            std::fprintf(stderr, "Error: could not open `%s'\n", a.substr(1).c_str());
            std::exit(1);
        }
        std::string line;
        while (std::getline(in, line)) {
            std::string token;
            bool in_token = false;
            char quote = 0;
            for (const char c : line) {
                if (quote) {
                    if (c == quote)
                        quote = 0;
                    else
                        token += c;
                    continue;
                }
                if (c == '#' && !in_token)
                    break;
                if (c == '"' || c == '\'') {
                    quote = c;
                    in_token = true;
                } else if (c == ' ' || c == '\t' || c == '\r') {
                    if (in_token)
                        out.push_back(token);
                    token.clear();
                    in_token = false;
                } else {
                    token += c;
                    in_token = true;
                }
            }
            if (in_token)
                out.push_back(token);
        }
    }
    return out;
}

// Java options whose value is the next argument.
bool takes_value(const std::string& a)
{
    return a == "-p" || a == "--module-path" || a == "-cp" || a == "-classpath" || a == "--class-path" ||
           a == "--add-modules" || a == "--add-opens" || a == "--add-exports" || a == "--add-reads";
}

// A class name as a main class is given: dotted, the last part capitalised.
bool is_main_class(const std::string& a)
{
    if (a.empty() || a[0] == '-' || a.find('/') != std::string::npos || a.find('.') == std::string::npos)
        return false;
    const std::string last = a.substr(a.rfind('.') + 1);
    return !last.empty() && std::isupper(static_cast<unsigned char>(last[0]));
}

std::vector<std::string> split(const std::string& s, char sep)
{
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, sep)) {
        if (!part.empty())
            out.push_back(part);
    }
    return out;
}

std::string clock_text()
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%H:%M:%S", &tm);
    return buf;
}

void write_all(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return; // nobody reads any more: the output is lost, as the JVM's would be
        data += n;
        size -= static_cast<size_t>(n);
    }
}

Properties read_properties(const fs::path& path)
{
    Properties p;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#' || line[0] == '!')
            continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        p.values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return p;
}

bool eula_accepted()
{
    std::ifstream in("eula.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line == "eula=true")
            return true;
    }
    return false;
}

void write_small_file(const fs::path& path, size_t size, char fill)
{
    std::ofstream out(path, std::ios::binary);
    out << std::string(size, fill);
}

// The world as the game leaves it after a first start: the overworld's regions and the
// nether. Missing parts (a region or DIM-1 folder moved away) are made anew.
void generate_world(const std::string& level)
{
    const fs::path world(level);
    std::error_code ec;
    if (!fs::exists(world / "level.dat")) {
        fs::create_directories(world, ec);
        write_small_file(world / "level.dat", 1024, 'L');
    }
    if (!fs::exists(world / "region")) {
        fs::create_directories(world / "region", ec);
        write_small_file(world / "region" / "r.0.0.mca", 8192, 'O');
        write_small_file(world / "region" / "r.-1.0.mca", 4096, 'O');
    }
    if (!fs::exists(world / "DIM-1")) {
        fs::create_directories(world / "DIM-1" / "region", ec);
        write_small_file(world / "DIM-1" / "region" / "r.0.0.mca", 4096, 'N');
    }
}

// Prints flood lines as fast as the reader takes them, in large writes.
void flood(double seconds, long lines)
{
    using clock = std::chrono::steady_clock;
    const auto until = clock::now() + std::chrono::duration<double>(seconds);
    const std::string prefix = "[" + clock_text() + "] [Server thread/INFO]: ";
    std::string block;
    block.reserve(1 << 16);
    long written = 0;
    std::lock_guard lock(g_out_mutex);
    std::fflush(stdout);
    for (;;) {
        if (lines > 0 && written >= lines)
            break;
        if (lines <= 0 && (written & 1023) == 0 && clock::now() >= until)
            break;
        block += prefix;
        block += "Flood line ";
        block += std::to_string(++written);
        block += ": the quick brown fox jumps over the lazy dog\n";
        if (block.size() > (1 << 16) - 256) {
            write_all(STDOUT_FILENO, block.data(), block.size());
            block.clear();
        }
    }
    write_all(STDOUT_FILENO, block.data(), block.size());
    if (!server().options.flood_report.empty())
        std::ofstream(server().options.flood_report) << written << "\n";
}

void console_thread()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const std::string reply = server().run_command(line);
        if (!reply.empty())
            info(reply);
    }
}

Options read_options()
{
    Options o;
    o.ignore_term = env("HY_FAKE_IGNORE_TERM") == "1";
    o.slow_stop_s = env_number("HY_FAKE_SLOW_STOP");
    o.flood_s = env_number("HY_FAKE_FLOOD_SECONDS");
    o.flood_lines = static_cast<long>(env_number("HY_FAKE_FLOOD_LINES"));
    o.flood_report = env("HY_FAKE_FLOOD_REPORT");
    o.print_file = env("HY_FAKE_PRINT_FILE");
    o.no_rcon = env("HY_FAKE_NO_RCON") == "1";
    o.silent_rcon = env("HY_FAKE_SILENT_RCON") == "1";
    o.lifetime_s = env_number("HY_FAKE_LIFETIME");
    o.status_pad = static_cast<long>(env_number("HY_FAKE_STATUS_PAD"));
    o.status_json = env("HY_FAKE_STATUS_JSON");
    o.startup_delay_ms = static_cast<long>(env_number("HY_FAKE_STARTUP_DELAY_MS"));
    o.players = split(env("HY_FAKE_PLAYERS"), ',');
    o.tick_ms = static_cast<long>(env_number("HY_FAKE_TICK_MS"));
    o.save_ms = static_cast<long>(env_number("HY_FAKE_SAVE_MS"));
    o.save_reply = env("HY_FAKE_SAVE_REPLY");
    o.old_save_words = env("HY_FAKE_OLD_SAVE_WORDS") == "1";
    o.command_log = env("HY_FAKE_COMMAND_LOG");
    o.exit_after_s = env_number("HY_FAKE_EXIT_AFTER");
    if (!env("HY_FAKE_EXIT_CODE").empty())
        o.exit_code = static_cast<int>(env_number("HY_FAKE_EXIT_CODE"));
    o.crash_times = static_cast<long>(env_number("HY_FAKE_CRASH_TIMES"));
    o.ping_off_after_s = env_number("HY_FAKE_PING_OFF_AFTER");
    o.ping_on_after_s = env_number("HY_FAKE_PING_ON_AFTER");
    o.java_too_old = static_cast<int>(env_number("HY_FAKE_JAVA_TOO_OLD"));
    return o;
}

[[noreturn]] void finish(int code)
{
    std::lock_guard lock(g_out_mutex);
    std::fflush(stdout);
    ::_exit(code);
}

// Per-folder settings: NAME=value lines of the fault file, put into the environment.
void load_fault_file()
{
    const std::string name = env("HY_FAKE_FAULT_FILE");
    if (name.empty())
        return;
    std::ifstream in(name);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto eq = line.find('=');
        if (eq != std::string::npos && line.rfind("HY_FAKE_", 0) == 0)
            ::setenv(line.substr(0, eq).c_str(), line.substr(eq + 1).c_str(), 1);
    }
}

// Whether this start crashes: counts the starts of the folder that crashed so far.
bool crash_this_time(long times)
{
    if (times <= 0)
        return true;
    long count = 0;
    std::ifstream("fake_crash_count") >> count;
    if (count >= times)
        return false;
    std::ofstream("fake_crash_count") << count + 1 << "\n";
    return true;
}

[[noreturn]] void crash(int code)
{
    log("Server thread", "ERROR", "Encountered an unexpected exception");
    log("Server thread", "ERROR", "net.minecraft.ReportedException: Ticking entity");
    {
        std::lock_guard lock(g_out_mutex);
        const char* trace = "\tat net.minecraft.server.MinecraftServer.tickChildren(MinecraftServer.java:1015)\n"
                            "Caused by: java.lang.NullPointerException: Cannot invoke "
                            "\"net.minecraft.world.entity.Entity.getId()\" because \"entity\" is null\n";
        write_all(STDOUT_FILENO, trace, std::strlen(trace));
    }
    std::error_code ec;
    fs::create_directories("crash-reports", ec);
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char name[64];
    std::strftime(name, sizeof name, "crash-reports/crash-%Y-%m-%d_%H.%M.%S-server.txt", &tm);
    std::ofstream(name) << "---- Minecraft Crash Report ----\n// Oops.\n\nTime: now\nDescription: Ticking entity\n\n"
                           "java.lang.NullPointerException: Cannot invoke "
                           "\"net.minecraft.world.entity.Entity.getId()\" because \"entity\" is null\n";
    log("Server thread", "ERROR", std::string("This crash report has been saved to: ") + name);
    log("Server thread", "INFO", "Stopping server");
    finish(code);
}

} // namespace

Server& server()
{
    static Server s;
    return s;
}

void log(const std::string& thread, const std::string& level, const std::string& text)
{
    const std::string line = "[" + clock_text() + "] [" + thread + "/" + level + "]: " + text + "\n";
    std::lock_guard lock(g_out_mutex);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
    static const bool to_file = env("HY_FAKE_LATEST_LOG") == "1";
    if (to_file) {
        std::error_code ec;
        fs::create_directories("logs", ec);
        std::ofstream("logs/latest.log", std::ios::app) << line;
    }
}

std::mutex g_reply_mutex;
std::condition_variable g_reply_cv;
int g_replies = 0;

void begin_reply()
{
    std::lock_guard lock(g_reply_mutex);
    ++g_replies;
}

void end_reply()
{
    std::lock_guard lock(g_reply_mutex);
    --g_replies;
    g_reply_cv.notify_all();
}

void request_stop(int code)
{
    std::lock_guard lock(g_stop_mutex);
    if (g_stop_requested)
        return;
    g_stop_requested = true;
    g_stop_code = code;
    g_stop_cv.notify_all();
}

std::string Properties::get(const std::string& key, const std::string& fallback) const
{
    const auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
}

int Properties::get_int(const std::string& key, int fallback) const
{
    const std::string v = get(key, "");
    return v.empty() ? fallback : std::atoi(v.c_str());
}

bool Properties::get_bool(const std::string& key, bool fallback) const
{
    const std::string v = get(key, "");
    return v.empty() ? fallback : v == "true";
}

} // namespace fake

using namespace fake;

int main(int argc, char** argv)
{
    ::signal(SIGPIPE, SIG_IGN); // as the JVM does: a closed reader is a write error, not death
    Server& srv = server();
    load_fault_file();
    srv.options = read_options();

    if (srv.options.java_too_old > 0) {
        const int have = srv.options.java_too_old + 44;
        std::fprintf(stderr,
                     "Error: LinkageError occurred while loading main class net.minecraft.bundler.Main\n"
                     "\tjava.lang.UnsupportedClassVersionError: net/minecraft/bundler/Main has been compiled by a more "
                     "recent version of the Java Runtime (class file version 65.0), this version of the Java Runtime "
                     "only recognizes class file versions up to %d.0\n",
                     have);
        return 1;
    }

    if (!srv.options.print_file.empty()) {
        std::ifstream in(srv.options.print_file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        write_all(STDOUT_FILENO, bytes.data(), bytes.size());
        return 0;
    }

    // Java's command line: options (and @argument files, read as Java reads them),
    // then -jar <path> or a main class (a loader's, from its unix_args.txt), then the
    // server's own arguments.
    const std::vector<std::string> args = java_arguments(argc, argv);
    // A loader's installer run with this Java installs and ends.
    if (const auto code = run_as_installer(args))
        return *code;
    std::string jar, main_class, heap;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("-Xms", 0) == 0 || a.rfind("-Xmx", 0) == 0)
            heap += (heap.empty() ? "" : " ") + a;
        if (a == "-jar" && i + 1 < args.size()) {
            jar = args[i + 1];
            break;
        }
        if (takes_value(a)) {
            ++i;
            continue;
        }
        if (is_main_class(a)) {
            main_class = a;
            break;
        }
    }
    if (main_class.empty() && (jar.empty() || !fs::is_regular_file(jar))) {
        if (jar.empty())
            std::fprintf(stderr, "Error: Could not find or load main class (no -jar and no main class given)\n");
        else
            std::fprintf(stderr, "Error: Unable to access jarfile %s\n", jar.c_str());
        return 1;
    }

    // SIGTERM and SIGINT are taken by a thread of their own (or ignored), so that the
    // stop sequence runs as the JVM's shutdown hook would.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    if (srv.options.ignore_term)
        ::signal(SIGTERM, SIG_IGN);
    else
        sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    std::thread([stop_signals] {
        int sig = 0;
        if (sigwait(&stop_signals, &sig) == 0) {
            // Not printed by the real server: lets tests tell a stop they asked for
            // over the console from one forced by a signal.
            log("Fake signals", "INFO", "Received signal " + std::to_string(sig));
            request_stop(128 + sig);
        }
    }).detach();

    if (srv.options.lifetime_s > 0) {
        std::thread([s = srv.options.lifetime_s] {
            std::this_thread::sleep_for(std::chrono::duration<double>(s));
            log("Server thread", "WARN", "Fake server lifetime over, exiting");
            finish(124);
        }).detach();
    }

    const auto started = std::chrono::steady_clock::now();
    log("ServerMain", "INFO", "Environment: Environment[sessionHost=fake, servicesHost=fake, name=PROD]");
    // Not printed by the real server: lets tests see what the start gave Java.
    log("ServerMain", "INFO",
        "Fake Java: " + (heap.empty() ? std::string("no heap options") : heap) + ", " +
            (jar.empty() ? "main class " + main_class : "jar " + jar));
    if (!eula_accepted()) {
        if (!fs::exists("eula.txt"))
            std::ofstream("eula.txt") << "eula=false\n";
        log("ServerMain", "WARN", "Failed to load eula.txt");
        log("ServerMain", "INFO",
            "You need to agree to the EULA in order to run the server. Go to eula.txt for more info.");
        finish(0);
    }

    srv.props = read_properties("server.properties");
    srv.load_whitelist();
    info("Starting minecraft server version " + srv.version);
    info("Loading properties");
    info("Default game type: SURVIVAL");
    info("Generating keypair");
    const int port = srv.props.get_int("server-port", 25565);
    const std::string ip = srv.props.get("server-ip", "");
    info("Starting Minecraft server on " + (ip.empty() ? std::string("*") : ip) + ":" + std::to_string(port));
    if (srv.options.startup_delay_ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(srv.options.startup_delay_ms));
    const int game_fd = listen_on(ip, port);
    if (game_fd < 0) {
        log("Server thread", "WARN", "**** FAILED TO BIND TO PORT!");
        log("Server thread", "WARN", std::string("The exception was: java.net.BindException: ") + std::strerror(errno));
        log("Server thread", "WARN", "Perhaps a server is already running on that port?");
        finish(1);
    }
    if (!srv.props.get_bool("online-mode", true)) {
        log("Server thread", "WARN", "**** SERVER IS RUNNING IN OFFLINE/INSECURE MODE!");
        log("Server thread", "WARN", "The server will make no attempt to authenticate usernames. Beware.");
    }
    const std::string level = srv.props.get("level-name", "world");
    info("Preparing level \"" + level + "\"");
    generate_world(level);
    info("Preparing start region for dimension minecraft:overworld");
    start_status_listener(game_fd);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char done[96];
    std::snprintf(done, sizeof done, "Done (%.3fs)! For help, type \"help\"", took);
    info(done);

    const std::string password = srv.props.get("rcon.password", "");
    if (srv.props.get_bool("enable-rcon", false) && !srv.options.no_rcon) {
        info("Starting remote control listener");
        const int rcon_port = srv.props.get_int("rcon.port", 25575);
        if (password.empty()) {
            log("Server thread", "WARN", "No rcon password set in server.properties, rcon disabled!");
        } else if (const int rcon_fd = listen_on(ip, rcon_port); rcon_fd < 0) {
            log("Server thread", "WARN",
                "Unable to initialise RCON on " + std::to_string(rcon_port) + ": " + std::strerror(errno));
        } else {
            log("RCON Listener #1", "INFO",
                "RCON running on " + (ip.empty() ? std::string("127.0.0.1") : ip) + ":" + std::to_string(rcon_port));
            start_rcon_listener(rcon_fd, password);
        }
    }

    std::thread(console_thread).detach();
    if (const long tick = srv.options.tick_ms; tick > 0) {
        std::thread([tick] {
            for (long n = 1;; ++n) {
                std::this_thread::sleep_for(std::chrono::milliseconds(tick));
                const std::string text = "Tick " + std::to_string(n) + ": 20.0 TPS, 3 chunks loaded, autosave in " +
                                         std::to_string(300 - n % 300) + " s";
                // Now and then a warning or an error, as a busy server prints them.
                if (n % 13 == 0)
                    log("Server thread", "ERROR", text + " (entity tick failed)");
                else if (n % 5 == 0)
                    log("Server thread", "WARN", "Can't keep up! " + text);
                else
                    info(text);
            }
        }).detach();
    }
    if (srv.options.ping_off_after_s > 0) {
        std::thread([off = srv.options.ping_off_after_s, on = srv.options.ping_on_after_s] {
            std::this_thread::sleep_for(std::chrono::duration<double>(off));
            g_ping_off.store(true);
            if (on > 0) {
                std::this_thread::sleep_for(std::chrono::duration<double>(on));
                g_ping_off.store(false);
            }
        }).detach();
    }
    if (srv.options.exit_after_s > 0 && crash_this_time(srv.options.crash_times)) {
        std::thread([s = srv.options.exit_after_s, code = srv.options.exit_code] {
            std::this_thread::sleep_for(std::chrono::duration<double>(s));
            crash(code);
        }).detach();
    }
    if (srv.options.flood_lines > 0 || srv.options.flood_s > 0)
        flood(srv.options.flood_s, srv.options.flood_lines);

    std::unique_lock lock(g_stop_mutex);
    g_stop_cv.wait(lock, [] { return g_stop_requested; });
    const int code = g_stop_code;
    lock.unlock();

    info("Stopping server");
    info("Saving players");
    info("Saving worlds");
    info("Saving chunks for level 'ServerLevel[" + level + "]'/minecraft:overworld");
    if (srv.options.slow_stop_s > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(srv.options.slow_stop_s));
    info("ThreadedAnvilChunkStorage (" + level + "): All chunks are saved");
    std::ofstream(level + "/stop-saved.txt") << "saved at the stop\n"; // for tests: the stop's save ended
    {
        std::unique_lock replies(g_reply_mutex);
        g_reply_cv.wait_for(replies, std::chrono::seconds(2), [] { return g_replies == 0; });
    }
    finish(code);
}
