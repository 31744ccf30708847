// A device on the home network that answers gateway searches and then misbehaves, for
// the port-mapping tests. It runs inside a network namespace of the test; plain POSIX.
//
//   hostile_device MODE ADDRESS [OPTION=VALUE...]
//
// It answers SSDP searches (UDP 1900, multicast group 239.255.255.250) with a
// description at http://ADDRESS:5000/desc.xml, serves HTTP on ADDRESS:5000 and NAT-PMP
// on ADDRESS:5351, each as MODE says:
//
//   endless        the description is chunked and never ends
//   drip           the description comes one byte a second
//   drip_soap      a sound description; every control reply comes one byte a second
//   huge           the description is 300 MiB long, delimited by the connection's end
//   flood          every search is answered 20000 times, each with another address
//   junk_ssdp      search replies of random bytes and oversized datagrams, then a sound one
//   location_elsewhere   the search reply's LOCATION names TRAP_HOSTS:TRAP_PORT
//   control_elsewhere    the description's control addresses name TRAP_HOSTS:TRAP_PORT
//   igd            a sound gateway whose status and external address are STATUS and
//                  EXTERNAL
//   natpmp_bad     NAT-PMP replies that are short, of another version or opcode, and
//                  one from IMPOSTOR (another address of this device)
//   natpmp_bad_then_good   the same, then a sound reply with the address 81.2.69.9
//
// Prints "ready" once listening, and one line per HTTP request ("GET /desc.xml",
// "POST GetStatusInfo") so that a test can count them.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string mode, address;
std::map<std::string, std::string> options;
std::mutex out_lock;

std::string option(const std::string& name, const std::string& fallback = {})
{
    const auto it = options.find(name);
    return it == options.end() ? fallback : it->second;
}

void say(const std::string& line)
{
    const std::lock_guard lock(out_lock);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

[[noreturn]] void die(const char* what)
{
    std::perror(what);
    std::exit(1);
}

sockaddr_in endpoint(const std::string& host, int port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET, host.c_str(), &a.sin_addr) != 1)
        die("address");
    return a;
}

int bound_socket(int type, const std::string& host, int port)
{
    const int fd = socket(AF_INET, type, 0);
    if (fd < 0)
        die("socket");
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in a = endpoint(host, port);
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
        die("bind");
    return fd;
}

bool send_all(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// ---- SSDP -----------------------------------------------------------------------

std::string search_reply(const std::string& location)
{
    return "HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=120\r\n"
           "ST: urn:schemas-upnp-org:device:InternetGatewayDevice:1\r\n"
           "USN: uuid:0badf00d-0000-4000-8000-000000000001::urn:schemas-upnp-org:device:InternetGatewayDevice:1\r\n"
           "EXT:\r\nSERVER: Hostile/1.0 UPnP/1.1\r\nLOCATION: " +
           location + "\r\n\r\n";
}

int ssdp_socket()
{
    const int fd = bound_socket(SOCK_DGRAM, "0.0.0.0", 1900);
    ip_mreq m{};
    inet_pton(AF_INET, "239.255.255.250", &m.imr_multiaddr);
    inet_pton(AF_INET, address.c_str(), &m.imr_interface);
    if (setsockopt(fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &m, sizeof m) != 0)
        die("IP_ADD_MEMBERSHIP");
    return fd;
}

void ssdp_loop(int fd)
{
    const std::string own = "http://" + address + ":5000/desc.xml";
    std::mt19937 random(7);
    char buffer[4096];
    for (;;) {
        sockaddr_in from{};
        socklen_t len = sizeof from;
        const ssize_t n = recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &len);
        if (n <= 0 || std::strncmp(buffer, "M-SEARCH", 8) != 0)
            continue;
        const auto reply = [&](const std::string& d) {
            sendto(fd, d.data(), d.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
        };
        if (mode == "flood") {
            for (int i = 0; i < 20000; ++i)
                reply(search_reply("http://" + address + ":5000/d" + std::to_string(i) + ".xml"));
        } else if (mode == "junk_ssdp") {
            std::string junk(600, '\0');
            for (int i = 0; i < 200; ++i) {
                for (char& c : junk)
                    c = static_cast<char>(random());
                reply(junk);
            }
            reply(search_reply(own) + std::string(4000, 'x')); // too large to be a reply
            reply("HTTP/1.1 200 OK\r\nST: urn:schemas-upnp-org:device:InternetGatewayDevice:1\r\n\r\n");
            reply(search_reply(own));
        } else if (mode == "location_elsewhere") {
            std::string hosts = option("TRAP_HOSTS") + ",";
            for (size_t at = 0, comma; (comma = hosts.find(',', at)) != std::string::npos; at = comma + 1)
                reply(search_reply("http://" + hosts.substr(at, comma - at) + ":" + option("TRAP_PORT") + "/desc.xml"));
        } else if (mode.rfind("natpmp", 0) != 0) {
            reply(search_reply(own));
        }
    }
}

// ---- HTTP -----------------------------------------------------------------------

std::string service(const std::string& control)
{
    return "<service><serviceType>urn:schemas-upnp-org:service:WANIPConnection:1</serviceType>"
           "<serviceId>urn:upnp-org:serviceId:WANIPConn1</serviceId><controlURL>" +
           control + "</controlURL></service>";
}

std::string description()
{
    std::string services;
    if (mode == "control_elsewhere") {
        std::string hosts = option("TRAP_HOSTS") + ",";
        for (size_t at = 0, comma; (comma = hosts.find(',', at)) != std::string::npos; at = comma + 1)
            services += service("http://" + hosts.substr(at, comma - at) + ":" + option("TRAP_PORT") + "/ctl");
    } else {
        services = service("/ctl");
    }
    return "<?xml version=\"1.0\"?><root xmlns=\"urn:schemas-upnp-org:device-1-0\"><device>"
           "<deviceType>urn:schemas-upnp-org:device:InternetGatewayDevice:1</deviceType><deviceList><device>"
           "<deviceType>urn:schemas-upnp-org:device:WANDevice:1</deviceType><deviceList><device>"
           "<deviceType>urn:schemas-upnp-org:device:WANConnectionDevice:1</deviceType><serviceList>" +
           services + "</serviceList></device></deviceList></device></deviceList></device></root>";
}

std::string soap_body(const std::string& action)
{
    std::string inner;
    if (action == "GetStatusInfo")
        inner = "<NewConnectionStatus>" + option("STATUS", "Connected") +
                "</NewConnectionStatus><NewLastConnectionError>ERROR_NONE</NewLastConnectionError>";
    else if (action == "GetExternalIPAddress")
        inner = "<NewExternalIPAddress>" + option("EXTERNAL") + "</NewExternalIPAddress>";
    else
        return {};
    return "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><u:" +
           action + "Response xmlns:u=\"urn:schemas-upnp-org:service:WANIPConnection:1\">" + inner + "</u:" + action +
           "Response></s:Body></s:Envelope>";
}

void drip(int fd, const std::string& head, const std::string& body)
{
    if (!send_all(fd, head))
        return;
    for (char c : body) {
        if (!send_all(fd, std::string(1, c)))
            return;
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}

void serve(int fd)
{
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        request.append(buffer, static_cast<size_t>(n));
    }
    const std::string method = request.substr(0, request.find(' '));
    std::string action;
    if (const size_t hash = request.find('#'); method == "POST" && hash != std::string::npos)
        action = request.substr(hash + 1, request.find('"', hash) - hash - 1);
    say(method == "POST" ? "POST " + action : method + " " + request.substr(4, request.find(' ', 4) - 4));

    const std::string xml_head = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n";
    if (method == "GET" && mode == "endless") {
        if (send_all(fd, xml_head + "Transfer-Encoding: chunked\r\n\r\n")) {
            const std::string chunk = "10000\r\n" + std::string(0x10000, ' ') + "\r\n";
            while (send_all(fd, chunk)) {}
        }
    } else if (method == "GET" && mode == "drip") {
        drip(fd, xml_head + "\r\n", description());
    } else if (method == "GET" && mode == "huge") {
        if (send_all(fd, xml_head + "\r\n<?xml version=\"1.0\"?><root>")) {
            const std::string block(1 << 20, ' ');
            for (int i = 0; i < 300 && send_all(fd, block); ++i) {}
        }
    } else if (method == "GET") {
        const std::string body = description();
        send_all(fd, xml_head + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    } else if (const std::string body = soap_body(action); !body.empty()) {
        const std::string head = xml_head + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
        if (mode == "drip_soap")
            drip(fd, head, body);
        else
            send_all(fd, head + body);
    } else {
        send_all(fd, "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    }
    shutdown(fd, SHUT_RDWR);
    close(fd);
}

int http_socket()
{
    const int fd = bound_socket(SOCK_STREAM, address, 5000);
    if (listen(fd, 64) != 0)
        die("listen");
    return fd;
}

void http_loop(int fd)
{
    for (;;) {
        const int c = accept(fd, nullptr, nullptr);
        if (c >= 0)
            std::thread(serve, c).detach();
    }
}

// ---- NAT-PMP --------------------------------------------------------------------

std::string natpmp_reply(uint8_t version, uint8_t op, const char* ip)
{
    std::string p(12, '\0');
    p[0] = static_cast<char>(version);
    p[1] = static_cast<char>(op);
    p[7] = 1; // seconds since the start of epoch
    in_addr a{};
    inet_pton(AF_INET, ip, &a);
    std::memcpy(&p[8], &a, 4);
    return p;
}

void natpmp_loop(int fd, int other)
{
    char buffer[64];
    for (;;) {
        sockaddr_in from{};
        socklen_t len = sizeof from;
        const ssize_t n = recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &len);
        if (n < 2 || buffer[1] != 0)
            continue;
        const auto reply = [&](int s, const std::string& d) {
            sendto(s, d.data(), d.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
        };
        const std::string sound = natpmp_reply(0, 128, "81.2.69.9");
        for (size_t size = 0; size < sound.size(); ++size)
            reply(fd, sound.substr(0, size));       // every short length, the 11-byte one included
        reply(fd, natpmp_reply(1, 128, "1.1.1.1")); // another version
        reply(fd, natpmp_reply(0, 0, "1.1.1.2"));   // a request, not a reply
        reply(fd, natpmp_reply(0, 130, "1.1.1.3")); // the reply to another request
        if (other >= 0)
            reply(other, natpmp_reply(0, 128, "1.1.1.4")); // from another address
        if (mode == "natpmp_bad_then_good")
            reply(fd, sound);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: hostile_device MODE ADDRESS [OPTION=VALUE...]\n");
        return 2;
    }
    mode = argv[1];
    address = argv[2];
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        const size_t eq = a.find('=');
        if (eq != std::string::npos)
            options[a.substr(0, eq)] = a.substr(eq + 1);
    }
    std::signal(SIGPIPE, SIG_IGN);
    const int ssdp = ssdp_socket(), http = http_socket(), natpmp = bound_socket(SOCK_DGRAM, address, 5351);
    const std::string impostor = option("IMPOSTOR");
    const int other = impostor.empty() ? -1 : bound_socket(SOCK_DGRAM, impostor, 5351);
    std::thread(ssdp_loop, ssdp).detach();
    std::thread(http_loop, http).detach();
    std::thread(natpmp_loop, natpmp, other).detach();
    say("ready");
    for (;;)
        pause();
}
