#pragma once

// The fake game server: a stand-in for the Java Edition dedicated server that tests and
// trial runs start in its place (as runtime/java/.../bin/java). It takes Java's command
// line, reads server.properties in its working folder, prints log lines in the game's
// form, and answers the status ping and the remote console (RCON) the way the vanilla
// server does, quirks included. Plain C++ and POSIX.

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace fake {

// Settings from the environment (fault modes and test hooks); see main.cpp.
struct Options {
    bool ignore_term = false;
    double slow_stop_s = 0;
    double flood_s = 0;
    long flood_lines = 0;
    std::string flood_report;
    std::string print_file;
    bool no_rcon = false;
    bool silent_rcon = false;
    double lifetime_s = 0;
    long status_pad = 0;
    std::string status_json; // replaces the status document when set
    long startup_delay_ms = 0;
    long tick_ms = 0; // print one log line every tick_ms after start-up (0: never)
    std::vector<std::string> players;
    long save_ms = 0;        // how long "save-all" takes
    std::string save_reply;  // "full" (default), "short", "never" or "error"
    bool old_save_words = false; // "Saving...", "Saved the world" (before 1.13)
    std::string command_log; // every command run is appended here
    double exit_after_s = 0; // crash this long after "Done"
    int exit_code = 1;
    long crash_times = 0; // with exit_after_s: only the first N starts in the folder crash
    double ping_off_after_s = 0;
    double ping_on_after_s = 0; // with ping_off_after_s: answering again this much later
    int java_too_old = 0;       // the runtime's feature version, too old for the server
};

// Set once the status ping is switched off: connections are closed unanswered.
extern std::atomic<bool> g_ping_off;

struct Properties {
    std::map<std::string, std::string> values;
    std::string get(const std::string& key, const std::string& fallback) const;
    int get_int(const std::string& key, int fallback) const;
    bool get_bool(const std::string& key, bool fallback) const;
};

// The server's mutable state, shared by the console, RCON and status threads.
class Server {
public:
    Options options;
    Properties props;
    std::string version = "1.21.4";
    int protocol = 769;

    // Runs one console command (as typed, without a leading slash) and returns the
    // feedback the server sends back over RCON.
    std::string run_command(const std::string& line);

    std::vector<std::string> online_players();
    int max_players() const { return props.get_int("max-players", 20); }
    std::string motd() const { return props.get("motd", "A Minecraft Server"); }

    void load_whitelist();

private:
    void save_whitelist_locked();
    std::string save_all();
    void save_ops_locked();

    std::mutex m_mutex;
    bool m_players_loaded = false;
    std::vector<std::string> m_players;
    std::vector<std::string> m_whitelist;
    std::vector<std::string> m_ops;
    bool m_saving_off = false;
    long m_saves = 0;
};

Server& server();

// One log line in the game's form: "[12:00:00] [<thread>/<level>]: <text>".
void log(const std::string& thread, const std::string& level, const std::string& text);
inline void info(const std::string& text) { log("Server thread", "INFO", text); }

// Asks the main thread to stop the server and exit with `code`.
void request_stop(int code);

// An RCON reply on its way: the stop sequence lets every one that has begun reach its
// client before the process ends (bounded), as a real server answers "stop" before
// it goes down.
void begin_reply();
void end_reply();

// A listening TCP socket on the loopback address (or the given one); -1 on failure
// with errno set.
int listen_on(const std::string& address, int port);

// The listeners; each runs its accept loop on a thread of its own.
void start_status_listener(int fd);
void start_rcon_listener(int fd, const std::string& password);

// Deterministic UUID text for a player name.
std::string fake_uuid(const std::string& name);

// UTF-8 to UTF-16 code units and back (lone surrogates become '?', as Java writes them).
std::u16string to_utf16(const std::string& s);
std::string to_utf8(const std::u16string& s);

} // namespace fake
