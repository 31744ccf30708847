#include "core/net/reachability.h"

#include "core/base/endpoints.h"
#include "core/base/i18n.h"
#include "core/base/log.h"
#include "core/net/address.h"
#include "core/net/net.h"
#include "core/platform/socket_table.h"
#include "core/run/launch.h"
#include "core/server/server_folder.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace hy::reachability {

namespace {

std::optional<quint32> ipv4(const QString& text)
{
    const QHostAddress a(text.trimmed());
    bool ok = false;
    const quint32 v = a.toIPv4Address(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

bool in_net(quint32 a, quint32 net, int bits) { return (a >> (32 - bits)) == (net >> (32 - bits)); }

constexpr quint32 ip(int a, int b, int c, int d)
{
    return quint32(a) << 24 | quint32(b) << 16 | quint32(c) << 8 | quint32(d);
}

bool is_private(quint32 a)
{
    return in_net(a, ip(10, 0, 0, 0), 8) || in_net(a, ip(172, 16, 0, 0), 12) || in_net(a, ip(192, 168, 0, 0), 16) ||
           in_net(a, ip(169, 254, 0, 0), 16) || in_net(a, ip(127, 0, 0, 0), 8);
}

QString proto_name(port_mapping::Protocol p)
{
    return p == port_mapping::Protocol::Upnp ? QStringLiteral("UPnP") : QStringLiteral("NAT-PMP");
}

// The two actions several checks share, translated where a check is made.
const char* const kOpenAction = QT_TRANSLATE_NOOP("reachability", "Press “Open the port on my router”.");
const char* const kTunnelAction =
    QT_TRANSLATE_NOOP("reachability", "Use the tunnel instead: open the access guide and choose Playit.");

Check server_check(const Facts& f)
{
    const ServerFacts& s = f.server;
    const QString port = QString::number(f.port);
    if (!s.socket_table_read)
        return {CheckId::Server,
                Result::Unknown,
                i18n::tr("reachability", "Could not read which programs listen on port %1.").arg(port),
                {},
                {}};
    if (s.listening && s.loopback_only)
        return {
            CheckId::Server,
            Result::Failed,
            i18n::tr("reachability", "Port %1 is open only to this computer itself (a loopback address).").arg(port),
            i18n::tr("reachability", "Leave server-ip empty in server.properties, then restart the server."),
            {}};
    if (s.listening && s.listener_is_server)
        return {CheckId::Server,
                Result::Passed,
                i18n::tr("reachability", "The server is running and listens on port %1.").arg(port),
                {},
                {}};
    if (s.listening && s.other_listener == QLatin1String("?"))
        return {CheckId::Server,
                Result::Unknown,
                i18n::tr("reachability", "Port %1 is held by a program of another user.").arg(port),
                i18n::tr("reachability", "Find and close that program, or give this server another port."),
                {}};
    if (s.listening && !(s.running && s.other_listener.isEmpty()))
        return {CheckId::Server,
                Result::Failed,
                s.other_listener.isEmpty()
                    ? i18n::tr("reachability", "Another program, of unknown name, holds port %1.").arg(port)
                    : i18n::tr("reachability", "Another program, %1, holds port %2.").arg(s.other_listener, port),
                i18n::tr("reachability", "Close that program, or give this server another port."),
                {}};
    if (s.listening) // running, and the listener is in its process tree (a start script's child)
        return {CheckId::Server,
                Result::Passed,
                i18n::tr("reachability", "The server is running and listens on port %1.").arg(port),
                {},
                {}};
    if (s.running)
        return {CheckId::Server,
                Result::Failed,
                i18n::tr("reachability", "The server is running but does not listen on port %1 yet.").arg(port),
                i18n::tr("reachability", "Wait until it has started, then check again."),
                {}};
    return {CheckId::Server,
            Result::Failed,
            i18n::tr("reachability", "The server is not running."),
            i18n::tr("reachability", "Start the server, then check again."),
            {}};
}

Check lan_check(const Facts& f)
{
    if (f.lan_address.isEmpty() || f.lan_address == QLatin1String("127.0.0.1"))
        return {CheckId::LanAddress,
                Result::Unknown,
                i18n::tr("reachability", "Could not learn this computer's address on your network."),
                i18n::tr("reachability", "Check that this computer is connected to your network."),
                {}};
    if (!f.forwarded_for.isEmpty() && f.forwarded_for != f.lan_address)
        return {
            CheckId::LanAddress,
            Result::Failed,
            i18n::tr("reachability",
                     "This computer's address changed from %1 to %2 since the port was forwarded, so the "
                     "router still sends players to %1.")
                .arg(f.forwarded_for, f.lan_address),
            i18n::tr("reachability", "Open the port on your router again, or change the rule's destination IP to %1.")
                .arg(f.lan_address),
            {}};
    return {CheckId::LanAddress,
            Result::Passed,
            i18n::tr("reachability", "This computer's address on your network is %1.").arg(f.lan_address),
            {},
            {}};
}

Check firewall_check(const Facts& f)
{
    const firewall::Verdict& v = f.firewall;
    const QString port = QString::number(f.port);
    // Every sentence in two forms: with the tool's name when one was found.
    const bool named = !v.tool.isEmpty();
    const auto say = [&](const char* plain, const char* with_tool) {
        return named ? i18n::tr("reachability", with_tool).arg(v.tool, port)
                     : i18n::tr("reachability", plain).arg(port);
    };
    switch (v.state) {
    case firewall::State::NotInstalled:
        return {CheckId::Firewall,
                Result::Passed,
                i18n::tr("reachability", "No firewall was found on this computer."),
                {},
                {}};
    case firewall::State::Inactive:
        return {CheckId::Firewall,
                Result::Passed,
                say(QT_TRANSLATE_NOOP("reachability", "the firewall is not active, so it lets port %1 in."),
                    QT_TRANSLATE_NOOP("reachability", "The firewall (%1) is not active, so it lets port %2 in.")),
                {},
                {}};
    case firewall::State::Allows:
        return {CheckId::Firewall,
                Result::Passed,
                say(QT_TRANSLATE_NOOP("reachability", "the firewall lets port %1 in."),
                    QT_TRANSLATE_NOOP("reachability", "The firewall (%1) lets port %2 in.")),
                {},
                {}};
    case firewall::State::Blocks:
        return {CheckId::Firewall, Result::Failed,
                say(QT_TRANSLATE_NOOP("reachability", "the firewall blocks port %1."),
                    QT_TRANSLATE_NOOP("reachability", "The firewall (%1) blocks port %2.")),
                v.open_command.isEmpty()
                    ? i18n::tr("reachability", "Allow incoming TCP connections to port %1.").arg(port)
                    : i18n::tr("reachability", "Run this command to open it:"),
                v.open_command};
    case firewall::State::Unknown: break;
    }
    QString sentence;
    if (v.reason.isEmpty())
        sentence = say(QT_TRANSLATE_NOOP("reachability", "Could not tell whether the firewall lets port %1 in."),
                       QT_TRANSLATE_NOOP("reachability", "Could not tell whether the firewall (%1) lets port %2 in."));
    else if (named)
        sentence = i18n::tr("reachability", "Could not tell whether the firewall (%1) lets port %2 in: %3.")
                       .arg(v.tool, port, v.reason);
    else
        sentence =
            i18n::tr("reachability", "Could not tell whether the firewall lets port %1 in: %2.").arg(port, v.reason);
    return {CheckId::Firewall, Result::Unknown, sentence,
            v.open_command.isEmpty() ? QString()
                                     : i18n::tr("reachability", "If it blocks the port, this command opens it:"),
            v.open_command};
}

Check router_check(const Facts& f)
{
    const QString port = QString::number(f.port);
    if (!f.router_looked)
        return {CheckId::Router, Result::Unknown, i18n::tr("reachability", "The router was not asked."), {}, {}};
    if (!f.gateway)
        return {CheckId::Router,
                Result::Failed,
                i18n::tr("reachability",
                         "No router answered by UPnP or NAT-PMP, so the port cannot be opened automatically."),
                i18n::tr("reachability",
                         "Forward port %1 by hand in your router's settings (see the port-forwarding guide).")
                    .arg(port),
                {}};
    const port_mapping::Gateway& g = *f.gateway;
    const QString ext = g.no_public_address ? i18n::tr("reachability", "it says it has no public address of its own")
                        : g.external_address.isEmpty()
                            ? i18n::tr("reachability", "it does not tell its external address")
                            : i18n::tr("reachability", "its external address is %1").arg(g.external_address);
    const QString proto = proto_name(g.protocol);
    if (f.mapping) {
        if (f.mapping->internal_client == f.lan_address)
            return {CheckId::Router,
                    Result::Passed,
                    i18n::tr("reachability", "The router (%1) forwards port %2 to this computer; %3.")
                        .arg(proto, port, ext),
                    {},
                    {}};
        return {
            CheckId::Router,
            Result::Failed,
            i18n::tr("reachability", "The router forwards port %1 to another computer, %2.")
                .arg(port, f.mapping->internal_client),
            i18n::tr("reachability", "Give this server another port, or change that forward in the router by hand."),
            {}};
    }
    if (g.no_public_address)
        return {CheckId::Router,
                Result::Failed,
                i18n::tr("reachability",
                         "The router (%1) answers, but says it has no public address of its own, so it cannot "
                         "forward port %2.")
                    .arg(proto, port),
                i18n::tr("reachability", kTunnelAction),
                {}};
    if (g.protocol == port_mapping::Protocol::NatPmp)
        return {
            CheckId::Router,
            Result::Unknown,
            i18n::tr("reachability", "The router answers by NAT-PMP (%1) but cannot tell whether port %2 is forwarded.")
                .arg(ext, port),
            i18n::tr("reachability", kOpenAction),
            {}};
    return {
        CheckId::Router,
        Result::Failed,
        i18n::tr("reachability", "The router (%1) answers, but does not forward port %2; %3.").arg(proto, port, ext),
        i18n::tr("reachability", kOpenAction),
        {}};
}

QString router_external(const Facts& f) { return f.gateway ? f.gateway->external_address : QString(); }

bool router_has_none(const Facts& f) { return f.gateway && f.gateway->no_public_address; }

Check nat_check(const Facts& f)
{
    const QString ext = router_external(f);
    const QString pub = f.public_address.value_or(QString());
    switch (nat_verdict(ext, pub, router_has_none(f))) {
    case NatVerdict::Direct:
        return {
            CheckId::Nat,
            Result::Passed,
            i18n::tr("reachability", "The router holds the public address %1, so port forwarding can work.").arg(pub),
            {},
            {}};
    case NatVerdict::SharedCgnat:
        return {CheckId::Nat,
                Result::Failed,
                ext.isEmpty()
                    ? i18n::tr("reachability",
                               "Port forwarding cannot work on this network: the router has no public address "
                               "of its own, so your provider shares the public address %1 among many customers.")
                          .arg(pub)
                : ipv4(ext) && in_net(*ipv4(ext), ip(100, 64, 0, 0), 10)
                    ? i18n::tr("reachability",
                               "Port forwarding cannot work on this network: your provider shares one public "
                               "address among many customers (the router's external address is %1).")
                          .arg(ext)
                    : i18n::tr("reachability",
                               "Port forwarding cannot work on this network: the router's external address %1 "
                               "is not the public address %2, so your provider shares it among many customers.")
                          .arg(ext, pub),
                i18n::tr("reachability", kTunnelAction),
                {}};
    case NatVerdict::DoubleNat:
        return {CheckId::Nat,
                Result::Failed,
                i18n::tr("reachability",
                         "Port forwarding cannot work on this network: the router is itself behind another "
                         "router (its external address %1 is private).")
                    .arg(ext),
                i18n::tr("reachability", kTunnelAction),
                {}};
    case NatVerdict::Unknown: break;
    }
    return {CheckId::Nat,
            Result::Unknown,
            ext.isEmpty()
                ? i18n::tr("reachability", "The router's external address is unknown, so a shared public address "
                                           "(CGNAT) cannot be ruled out.")
                : i18n::tr("reachability", "The public address is unknown, so it cannot be compared with the "
                                           "router's external address %1.")
                      .arg(ext),
            {},
            {}};
}

Check loopback_check(const Facts& f)
{
    if (!f.public_address)
        return {CheckId::Loopback,
                Result::Unknown,
                i18n::tr("reachability", "The public address is unknown, so it could not be tried from this computer."),
                {},
                {}};
    const QString where = QStringLiteral("%1:%2").arg(*f.public_address).arg(f.port);
    if (!f.loopback_connected)
        return {CheckId::Loopback,
                Result::Unknown,
                i18n::tr("reachability", "%1 was not tried from this computer.").arg(where),
                {},
                {}};
    if (*f.loopback_connected)
        return {
            CheckId::Loopback,
            Result::Passed,
            i18n::tr("reachability", "Connecting from this computer to %1 worked, so the forward works.").arg(where),
            {},
            {}};
    return {CheckId::Loopback,
            Result::Unknown,
            i18n::tr("reachability",
                     "Connecting from this computer to %1 failed. That alone proves nothing: many routers do not "
                     "connect their own network to their public address.")
                .arg(where),
            i18n::tr("reachability", "Ask a friend to try joining."),
            {}};
}

const Check* find(const std::vector<Check>& checks, CheckId id)
{
    for (const Check& c : checks)
        if (c.id == id)
            return &c;
    return nullptr;
}

} // namespace

NatVerdict nat_verdict(const QString& router_external, const QString& public_address, bool router_has_none)
{
    const auto ext = ipv4(router_external);
    if (!ext) {
        // While this computer is seen on the internet, a router without a public
        // address of its own sits behind somebody else's.
        return router_has_none && ipv4(public_address) ? NatVerdict::SharedCgnat : NatVerdict::Unknown;
    }
    if (in_net(*ext, ip(100, 64, 0, 0), 10))
        return NatVerdict::SharedCgnat;
    if (is_private(*ext))
        return NatVerdict::DoubleNat;
    const auto pub = ipv4(public_address);
    if (!pub)
        return NatVerdict::Unknown;
    return *pub == *ext ? NatVerdict::Direct : NatVerdict::SharedCgnat;
}

std::vector<Check> evaluate(const Facts& f)
{
    return {server_check(f), lan_check(f), firewall_check(f), router_check(f), nat_check(f), loopback_check(f)};
}

Summary summarize(const Facts& f, const std::vector<Check>& checks)
{
    switch (nat_verdict(router_external(f), f.public_address.value_or(QString()), router_has_none(f))) {
    case NatVerdict::SharedCgnat:
        return {Result::Failed,
                i18n::tr("reachability",
                         "Port forwarding cannot work on this network (shared public address) — use the tunnel")};
    case NatVerdict::DoubleNat:
        return {Result::Failed,
                i18n::tr("reachability",
                         "Port forwarding cannot work on this network (a second router in front) — use the tunnel")};
    default: break;
    }
    const auto passed = [&](CheckId id) {
        const Check* c = find(checks, id);
        return c && c->result == Result::Passed;
    };
    const auto failed = [&](CheckId id) {
        const Check* c = find(checks, id);
        return c && c->result == Result::Failed;
    };
    // A connection to the public address that arrives proves the whole way; so does a
    // router forward to this computer when nothing on this side stands in the way.
    const bool way_open = passed(CheckId::Loopback) || (passed(CheckId::Router) && !failed(CheckId::Nat));
    if (passed(CheckId::Server) && f.public_address && way_open && !failed(CheckId::Firewall) &&
        !failed(CheckId::LanAddress))
        return {Result::Passed,
                i18n::tr("reachability", "Friends can join at %1:%2").arg(*f.public_address).arg(f.port)};
    for (const Check& c : checks)
        if (c.result == Result::Failed)
            return {Result::Failed, i18n::tr("reachability", "Friends cannot join yet: %1").arg(c.sentence)};
    for (const Check& c : checks)
        if (c.result == Result::Unknown)
            return {Result::Unknown,
                    i18n::tr("reachability", "Could not tell whether friends can join: %1").arg(c.sentence)};
    return {Result::Unknown, i18n::tr("reachability", "Could not tell whether friends can join.")};
}

Facts gather(const Target& t)
{
    Facts f;
    f.port = t.port;
    f.forwarded_for = t.forwarded_for;
    try {
        const auto proc = launch::find_server_proc(t.folder);
        f.server.running = proc && proc->is_running();
        // Owners matter only for the server's port.
        const auto table = platform::read_socket_table(
            t.port >= 0 && t.port <= 65535 ? std::optional<std::uint16_t>(static_cast<std::uint16_t>(t.port))
                                           : std::nullopt);
        const auto listeners = table ? net::find_listeners(*table, t.port) : std::vector<net::Listener>{};
        f.server.listening = !listeners.empty();
        for (const auto& l : listeners) {
            if (proc && l.pid && *l.pid == proc->pid()) {
                f.server.listener_is_server = true;
                break;
            }
            if (f.server.other_listener.isEmpty())
                f.server.other_listener = l.name;
        }
        // A pack's start script runs Java as its child: a "java" listener while the
        // server runs is the server.
        if (f.server.running && !f.server.listener_is_server &&
            f.server.other_listener.contains(QLatin1String("java"), Qt::CaseInsensitive)) {
            f.server.listener_is_server = true;
        }
        // A socket on 127.0.0.1 or ::1 alone cannot be reached from anywhere else.
        if (table) {
            bool any = false, outside = false;
            for (const auto& e : *table) {
                if (e.protocol != platform::SocketProtocol::Tcp || e.state != platform::SocketState::Listen ||
                    e.local_port != t.port)
                    continue;
                any = true;
                const QHostAddress a(QString::fromStdString(e.local_address));
                bool v4 = false;
                const QHostAddress plain = a.toIPv4Address(&v4) ? QHostAddress(a.toIPv4Address()) : a;
                if (!plain.isLoopback())
                    outside = true;
            }
            f.server.loopback_only = any && !outside;
        }
    } catch (...) {
        log::dropped(log::net(), "reading the socket table for the reachability check");
        f.server.socket_table_read = false;
    }
    f.lan_address = address::_local_ip();
    try {
        // The firewall's program rules name the server's Java.
        f.firewall = firewall::read_local_firewall(t.port, server_folder::find_java_exe(t.folder).value_or(QString()));
    } catch (...) {
        log::dropped(log::net(), "reading the firewall for the reachability check");
    }
    f.router_looked = true;
    f.gateway = port_mapping::discover();
    if (f.gateway)
        f.mapping = port_mapping::get_mapping(*f.gateway, t.port);
    if (f.gateway && f.gateway->protocol == port_mapping::Protocol::NatPmp && t.mapped_here &&
        !f.forwarded_for.isEmpty())
        f.mapping = port_mapping::Mapping{f.forwarded_for, t.port, {}, 0};
    f.public_address = t.public_given ? t.public_address : address::lookup_public_ip();
    if (f.public_address && ipv4(*f.public_address) && endpoints::nat_loopback_check()) {
        QTcpSocket s;
        s.connectToHost(QHostAddress(*f.public_address), quint16(t.port));
        f.loopback_connected = s.waitForConnected(3000);
    }
    return f;
}

} // namespace hy::reachability
