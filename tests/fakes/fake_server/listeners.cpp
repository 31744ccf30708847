// The fake server's two network listeners: the status ping on the game port and the
// remote console (RCON), each connection on a thread of its own.

#include "fake_server.h"

#include <nlohmann/json.hpp>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace fake {

namespace {

bool send_bytes(int fd, const std::string& data)
{
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

template <typename Handler>
void accept_loop(int listen_fd, Handler handle)
{
    std::thread([listen_fd, handle] {
        for (;;) {
            const int fd = ::accept4(listen_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED)
                    continue;
                return;
            }
            std::thread([fd, handle] {
                handle(fd);
                ::close(fd);
            }).detach();
        }
    }).detach();
}

// ---- RCON ------------------------------------------------------------------------

void put_le32(std::string& out, std::int32_t v)
{
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((u >> (8 * i)) & 0xff));
}

std::int32_t get_le32(const unsigned char* p)
{
    return static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}

bool send_packet(int fd, std::int32_t id, std::int32_t type, const std::string& payload)
{
    std::string packet;
    put_le32(packet, static_cast<std::int32_t>(payload.size() + 10));
    put_le32(packet, id);
    put_le32(packet, type);
    packet += payload;
    packet.append(2, '\0');
    return send_bytes(fd, packet);
}

// The reply goes out in fragments of at most 4096 UTF-16 units, each encoded on its
// own; an empty reply is one empty packet.
bool send_reply(int fd, std::int32_t id, const std::string& reply)
{
    const std::u16string units = to_utf16(reply);
    size_t at = 0;
    do {
        const size_t n = std::min<size_t>(4096, units.size() - at);
        if (!send_packet(fd, id, 0, to_utf8(units.substr(at, n))))
            return false;
        at += n;
    } while (at < units.size());
    return true;
}

constexpr int kTypeResponse = 0;
constexpr int kTypeCommand = 2;
constexpr int kTypeLogin = 3;
constexpr std::int32_t kAuthFailed = -1;

void rcon_connection(int fd, const std::string& password)
{
    bool authed = false;
    unsigned char buf[1460];
    for (;;) {
        // One read per packet, as the game server does: a packet that does not arrive
        // whole in one read, or two packets read together, end the connection.
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        if (server().options.silent_rcon)
            continue;
        if (n < 14 || get_le32(buf) + 4 != n)
            return;
        const std::int32_t id = get_le32(buf + 4);
        const std::int32_t type = get_le32(buf + 8);
        const std::string payload(reinterpret_cast<const char*>(buf) + 12, static_cast<size_t>(n - 14));
        bool ok = true;
        if (type == kTypeLogin) {
            authed = payload == password;
            ok = send_packet(fd, authed ? id : kAuthFailed, kTypeCommand, "");
        } else if (!authed) {
            ok = send_packet(fd, kAuthFailed, kTypeCommand, "");
        } else if (type == kTypeCommand) {
            begin_reply();
            const std::string reply = server().run_command(payload);
            ok = send_reply(fd, id, reply);
            end_reply();
            const std::string first = payload.substr(0, payload.find(' '));
            if (first == "stop" || first == "/stop") {
                // The server is going down: its listener closes this connection
                // without reading anything more.
                ::shutdown(fd, SHUT_RDWR);
                return;
            }
        } else {
            char hex[16];
            std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(type));
            ok = send_packet(fd, id, kTypeResponse, std::string("Unknown request ") + hex);
        }
        if (!ok)
            return;
    }
}

// ---- Status ping -----------------------------------------------------------------

class PacketReader {
public:
    explicit PacketReader(int fd) : m_fd(fd) {}
    // Reads from bytes already received.
    explicit PacketReader(std::string data) : m_buf(std::move(data)) {}

    bool byte(unsigned char& out)
    {
        if (m_at == m_buf.size() && !fill())
            return false;
        out = static_cast<unsigned char>(m_buf[m_at++]);
        return true;
    }
    bool peek(unsigned char& out)
    {
        if (m_at == m_buf.size() && !fill())
            return false;
        out = static_cast<unsigned char>(m_buf[m_at]);
        return true;
    }
    bool varint(std::int32_t& out)
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 5; ++i) {
            unsigned char b;
            if (!byte(b))
                return false;
            v |= static_cast<std::uint32_t>(b & 0x7f) << (7 * i);
            if (!(b & 0x80)) {
                out = static_cast<std::int32_t>(v);
                return true;
            }
        }
        return false;
    }
    bool bytes(size_t n, std::string& out)
    {
        out.clear();
        while (out.size() < n) {
            if (m_at == m_buf.size() && !fill())
                return false;
            const size_t take = std::min(n - out.size(), m_buf.size() - m_at);
            out.append(m_buf, m_at, take);
            m_at += take;
        }
        return true;
    }
    // One framed packet: its id and the data after the id.
    bool packet(std::int32_t& id, std::string& data)
    {
        std::int32_t len;
        if (!varint(len) || len < 1 || len > (1 << 16))
            return false;
        std::string body;
        if (!bytes(static_cast<size_t>(len), body))
            return false;
        PacketReader inner(std::move(body));
        if (!inner.varint(id))
            return false;
        data = inner.m_buf.substr(inner.m_at);
        return true;
    }

private:
    bool fill()
    {
        if (m_fd < 0)
            return false;
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, 10000) <= 0)
            return false;
        char tmp[4096];
        const ssize_t n = ::recv(m_fd, tmp, sizeof tmp, 0);
        if (n <= 0)
            return false;
        m_buf.assign(tmp, static_cast<size_t>(n));
        m_at = 0;
        return true;
    }

    int m_fd = -1;
    std::string m_buf;
    size_t m_at = 0;
};

void put_varint(std::string& out, std::int32_t value)
{
    auto v = static_cast<std::uint32_t>(value);
    do {
        unsigned char b = v & 0x7f;
        v >>= 7;
        if (v)
            b |= 0x80;
        out.push_back(static_cast<char>(b));
    } while (v);
}

std::string frame(std::int32_t id, const std::string& data)
{
    std::string body;
    put_varint(body, id);
    body += data;
    std::string out;
    put_varint(out, static_cast<std::int32_t>(body.size()));
    return out + body;
}

std::string status_json()
{
    Server& s = server();
    if (!s.options.status_json.empty())
        return s.options.status_json;
    const auto players = s.online_players();
    nlohmann::json doc;
    doc["version"] = {{"name", s.version}, {"protocol", s.protocol}};
    doc["enforcesSecureChat"] = false;
    doc["description"] = {{"text", s.motd()}};
    nlohmann::json p = {{"max", s.max_players()}, {"online", players.size()}};
    if (!players.empty()) {
        nlohmann::json sample = nlohmann::json::array();
        for (size_t i = 0; i < players.size() && i < 12; ++i)
            sample.push_back({{"name", players[i]}, {"id", fake_uuid(players[i])}});
        p["sample"] = sample;
    }
    doc["players"] = p;
    if (s.options.status_pad > 0)
        doc["favicon"] = "data:image/png;base64," + std::string(static_cast<size_t>(s.options.status_pad), 'A');
    return doc.dump();
}

void status_connection(int fd)
{
    PacketReader in(fd);
    unsigned char first;
    if (!in.peek(first) || first == 0xFE) // the pre-1.7 ping is not answered
        return;
    std::int32_t id;
    std::string data;
    if (!in.packet(id, data) || id != 0)
        return;
    // Handshake: protocol version, host, port, next state (1: status).
    PacketReader hs(std::move(data));
    std::int32_t protocol, host_len, next;
    std::string host, port;
    if (!hs.varint(protocol) || !hs.varint(host_len) || host_len < 0 ||
        !hs.bytes(static_cast<size_t>(host_len), host) || !hs.bytes(2, port) || !hs.varint(next) || next != 1)
        return;
    if (!server().props.get_bool("enable-status", true) || g_ping_off.load())
        return;
    if (!in.packet(id, data) || id != 0)
        return;
    std::string json_field;
    const std::string json = status_json();
    put_varint(json_field, static_cast<std::int32_t>(json.size()));
    json_field += json;
    const std::string reply = frame(0, json_field);
    if (server().options.status_pad > 0) {
        // A long reply arrives in pieces, as from a busy server.
        for (size_t at = 0; at < reply.size(); at += 1000) {
            if (!send_bytes(fd, reply.substr(at, 1000)))
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    } else if (!send_bytes(fd, reply)) {
        return;
    }
    // The optional ping: its 8 bytes are echoed.
    if (in.packet(id, data) && id == 1 && data.size() == 8)
        send_bytes(fd, frame(1, data));
}

} // namespace

void start_rcon_listener(int fd, const std::string& password)
{
    accept_loop(fd, [password](int c) { rcon_connection(c, password); });
}

void start_status_listener(int fd)
{
    accept_loop(fd, [](int c) { status_connection(c); });
}

} // namespace fake
