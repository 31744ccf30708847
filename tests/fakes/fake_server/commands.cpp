// The fake server's console commands, its player lists and the files it keeps them in.

#include "fake_server.h"

#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace fake {

namespace {

std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

std::string join(const std::vector<std::string>& items, const std::string& sep)
{
    std::string out;
    for (size_t i = 0; i < items.size(); ++i)
        out += (i ? sep : "") + items[i];
    return out;
}

bool contains(const std::vector<std::string>& v, const std::string& x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

void erase(std::vector<std::string>& v, const std::string& x) { v.erase(std::remove(v.begin(), v.end(), x), v.end()); }

// A reply of exactly `n` UTF-16 units that mixes one-unit characters, two-byte UTF-8
// characters and surrogate pairs, so that fragment boundaries fall everywhere.
std::string long_reply(long n)
{
    std::u16string units;
    units.reserve(static_cast<size_t>(n));
    for (long i = 0; static_cast<long>(units.size()) < n; ++i) {
        switch (i % 7) {
        case 3: units.push_back(u'é'); break;
        case 6:
            if (static_cast<long>(units.size()) + 2 <= n) {
                units.push_back(0xD83D); // U+1F600
                units.push_back(0xDE00);
            } else {
                units.push_back(u'.');
            }
            break;
        default: units.push_back(static_cast<char16_t>(u'a' + i % 26));
        }
    }
    return to_utf8(units);
}

} // namespace

void Server::load_whitelist()
{
    std::lock_guard lock(m_mutex);
    m_whitelist.clear();
    std::ifstream in("whitelist.json");
    if (!in)
        return;
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_array())
        return;
    for (const auto& e : doc) {
        if (e.is_object() && e.contains("name") && e["name"].is_string())
            m_whitelist.push_back(e["name"].get<std::string>());
    }
}

void Server::save_whitelist_locked()
{
    nlohmann::json doc = nlohmann::json::array();
    for (const auto& n : m_whitelist)
        doc.push_back({{"uuid", fake_uuid(n)}, {"name", n}});
    std::ofstream("whitelist.json") << doc.dump(2);
}

void Server::save_ops_locked()
{
    nlohmann::json doc = nlohmann::json::array();
    for (const auto& n : m_ops)
        doc.push_back({{"uuid", fake_uuid(n)}, {"name", n}, {"level", 4}, {"bypassesPlayerLimit", false}});
    std::ofstream("ops.json") << doc.dump(2);
}

std::vector<std::string> Server::online_players()
{
    std::lock_guard lock(m_mutex);
    if (!m_players_loaded) {
        m_players = options.players;
        m_players_loaded = true;
    }
    return m_players;
}

// The world's save: the marker file world/save-marker.txt holds the number of saves
// so far, so a test can tell which save an archive of the world holds.
std::string Server::save_all()
{
    const std::string level = props.get("level-name", "world");
    const auto write_marker = [this, level] {
        long n;
        {
            std::lock_guard lock(m_mutex);
            n = ++m_saves;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(options.save_ms));
        std::ofstream(level + "/save-marker.txt") << "save " << n << "\n";
    };
    if (options.save_reply == "error") {
        const std::string failed = options.old_save_words ? "Saving failed: java.io.IOException: No space left on device"
                                                          : "Unable to save the game (is there enough disk space?)";
        info(failed);
        return failed;
    }
    const std::string saving = options.old_save_words ? "Saving..." : "Saving the game (this may take a moment!)";
    const std::string saved = options.old_save_words ? "Saved the world" : "Saved the game";
    info(saving);
    if (options.save_reply == "never")
        return saving;
    if (options.save_reply == "short") {
        // The reply comes at once; the end of the save shows only on the console.
        std::thread([write_marker, saved] {
            write_marker();
            info(saved);
        }).detach();
        return saving;
    }
    write_marker();
    info(saved);
    return saving + saved;
}

std::string Server::run_command(const std::string& line)
{
    const auto w = words(line.size() && line[0] == '/' ? line.substr(1) : line);
    if (w.empty())
        return "";
    const std::string& cmd = w[0];
    online_players(); // loads the starting list once
    if (!options.command_log.empty())
        std::ofstream(options.command_log, std::ios::app) << line << "\n";

    if (cmd == "save-off" || cmd == "save-on") {
        std::lock_guard lock(m_mutex);
        const bool off = cmd == "save-off";
        if (m_saving_off == off)
            return off ? "Saving is already turned off" : "Saving is already turned on";
        m_saving_off = off;
        const std::string text = off ? "Automatic saving is now disabled" : "Automatic saving is now enabled";
        info(text);
        return text;
    }
    if (cmd == "save-all")
        return save_all();

    if (cmd == "list") {
        const auto players = online_players();
        return "There are " + std::to_string(players.size()) + " of a max of " + std::to_string(max_players()) +
               " players online: " + join(players, ", ");
    }
    if (cmd == "stop") {
        info("Stopping the server");
        request_stop(0);
        return "Stopping the server";
    }
    if (cmd == "say" && w.size() >= 2) {
        info("[Rcon] " + line.substr(line.find("say") + 4));
        return "";
    }
    if (cmd == "whitelist" && w.size() == 2 && w[1] == "reload") {
        load_whitelist();
        return "Reloaded the whitelist";
    }
    if (cmd == "fake" && w.size() >= 3 && w[1] == "print") {
        info(line.substr(line.find("print") + 6));
        return "";
    }

    std::lock_guard lock(m_mutex);
    if ((cmd == "op" || cmd == "deop") && w.size() == 2) {
        const std::string& name = w[1];
        if (cmd == "op") {
            if (contains(m_ops, name))
                return "Nothing changed. The player already is an operator";
            m_ops.push_back(name);
            save_ops_locked();
            info("[Rcon: Made " + name + " a server operator]");
            return "Made " + name + " a server operator";
        }
        if (!contains(m_ops, name))
            return "Nothing changed. The player is not an operator";
        erase(m_ops, name);
        save_ops_locked();
        return "Made " + name + " no longer a server operator";
    }
    if (cmd == "whitelist" && w.size() >= 2) {
        const std::string& sub = w[1];
        if (sub == "add" && w.size() == 3) {
            if (contains(m_whitelist, w[2]))
                return "Player is already whitelisted";
            m_whitelist.push_back(w[2]);
            save_whitelist_locked();
            return "Added " + w[2] + " to the whitelist";
        }
        if (sub == "remove" && w.size() == 3) {
            if (!contains(m_whitelist, w[2]))
                return "Player is not whitelisted";
            erase(m_whitelist, w[2]);
            save_whitelist_locked();
            return "Removed " + w[2] + " from the whitelist";
        }
        if (sub == "list") {
            if (m_whitelist.empty())
                return "There are no whitelisted players";
            return "There are " + std::to_string(m_whitelist.size()) +
                   " whitelisted player(s): " + join(m_whitelist, ", ");
        }
        if (sub == "on" || sub == "off")
            return sub == "on" ? "Whitelist is now turned on" : "Whitelist is now turned off";
    }
    if (cmd == "fake" && w.size() >= 3) {
        if (w[1] == "join") {
            m_players.push_back(w[2]);
            return w[2] + " joined the game";
        }
        if (w[1] == "leave") {
            erase(m_players, w[2]);
            return w[2] + " left the game";
        }
        if (w[1] == "long")
            return long_reply(std::atol(w[2].c_str()));
    }
    return "Unknown or incomplete command, see below for error";
}

int listen_on(const std::string& address, int port)
{
    const std::string host = address.empty() ? "127.0.0.1" : address;
    const bool v6 = host.find(':') != std::string::npos;
    const int fd = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_storage ss{};
    socklen_t len;
    if (v6) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&ss);
        a->sin6_family = AF_INET6;
        a->sin6_port = htons(static_cast<uint16_t>(port));
        len = sizeof *a;
        if (::inet_pton(AF_INET6, host.c_str(), &a->sin6_addr) != 1) {
            ::close(fd);
            errno = EINVAL;
            return -1;
        }
    } else {
        auto* a = reinterpret_cast<sockaddr_in*>(&ss);
        a->sin_family = AF_INET;
        a->sin_port = htons(static_cast<uint16_t>(port));
        len = sizeof *a;
        if (::inet_pton(AF_INET, host.c_str(), &a->sin_addr) != 1) {
            ::close(fd);
            errno = EINVAL;
            return -1;
        }
    }
    if (::bind(fd, reinterpret_cast<sockaddr*>(&ss), len) != 0 || ::listen(fd, 16) != 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

std::string fake_uuid(const std::string& name)
{
    const std::size_t h1 = std::hash<std::string>{}(name);
    const std::size_t h2 = std::hash<std::string>{}("OfflinePlayer:" + name);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%08x-%04x-3%03x-8%03x-%012llx", static_cast<unsigned>(h1 >> 32),
                  static_cast<unsigned>(h1 >> 16) & 0xffff, static_cast<unsigned>(h1) & 0xfff,
                  static_cast<unsigned>(h2 >> 52) & 0xfff, static_cast<unsigned long long>(h2) & 0xffffffffffffULL);
    return buf;
}

std::u16string to_utf16(const std::string& s)
{
    std::u16string out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        size_t len;
        if (c < 0x80) {
            cp = c;
            len = 1;
        } else if ((c >> 5) == 6) {
            cp = c & 0x1f;
            len = 2;
        } else if ((c >> 4) == 14) {
            cp = c & 0x0f;
            len = 3;
        } else if ((c >> 3) == 30) {
            cp = c & 0x07;
            len = 4;
        } else {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        if (i + len > s.size()) {
            out.push_back(u'\uFFFD');
            break;
        }
        for (size_t k = 1; k < len; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        i += len;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3ff)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string to_utf8(const std::u16string& s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            out.push_back('?'); // a lone half of a pair, as Java's encoder writes it
            continue;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
        }
    }
    return out;
}

} // namespace fake
