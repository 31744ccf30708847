#include "core/net/port_mapping.h"

#include "core/base/endpoints.h"
#include "core/base/i18n.h"
#include "core/net/igd_description.h"
#include "core/net/igd_soap.h"
#include "core/net/lan_http.h"
#include "core/net/natpmp.h"
#include "core/net/ssdp.h"
#include "core/platform/default_route.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace hy::port_mapping {

namespace {

// How far discovery and each call may go, whatever the devices on the network do.
constexpr int kMaxSearchMs = 5000;   // the longest SSDP search a caller may ask for
constexpr int kAfterSearchMs = 2000; // descriptions and first calls, after the search
constexpr int kPerDeviceMs = 1500;   // of that, for one device
constexpr int kMaxDevices = 8;       // distinct devices tried from one search
constexpr int kMaxServices = 4;      // connection services tried on one device
constexpr qsizetype kDescriptionLimit = 256 * 1024;
constexpr int kCallMs = 4000; // one get/map/unmap, all its SOAP calls together
constexpr int kNatPmpMaxWaitMs = 5000;
constexpr int kNatPmpCallMs = 2000;

QDeadlineTimer sooner(const QDeadlineTimer& a, int ms)
{
    const QDeadlineTimer b(ms);
    return a.deadline() < b.deadline() ? a : b;
}

QString router_error(const igd_soap::Reply& r)
{
    if (r.code < 0)
        return i18n::tr("port_mapping", "the router did not answer");
    return r.error.isEmpty() ? QString::number(r.code) : QStringLiteral("%1 %2").arg(r.code).arg(r.error);
}

// ---- UPnP ---------------------------------------------------------------------

struct Candidate {
    Gateway gateway;
    bool answered = false;
};

// One connection service of a device: what its status and external address say.
Candidate ask_service(const igd_description::Service& s, const QString& lan, const QDeadlineTimer& deadline)
{
    Candidate c;
    const auto status = igd_soap::call(s.control_url, s.service_type, QStringLiteral("GetStatusInfo"), {}, deadline);
    const auto ext =
        igd_soap::call(s.control_url, s.service_type, QStringLiteral("GetExternalIPAddress"), {}, deadline);
    if (!status.ok() && !ext.ok())
        return c;
    c.answered = true;
    Gateway& g = c.gateway;
    g.protocol = Protocol::Upnp;
    g.control_url = s.control_url.toString();
    g.service_type = s.service_type;
    g.lan_address = !status.local_address.isEmpty() ? status.local_address : ext.local_address;
    if (g.lan_address.isEmpty())
        g.lan_address = lan;
    const igd_soap::WanState wan = igd_soap::wan_state(status, ext);
    g.connected = wan.connected;
    g.external_address = wan.external_address;
    g.no_public_address = wan.no_public_address;
    return c;
}

// The device whose root description is at `location`: its first connection service
// that says it is connected, else its first that answered at all.
std::optional<Gateway> ask_device(const QUrl& location, const QDeadlineTimer& deadline)
{
    lan_http::Request request;
    request.url = location;
    lan_http::Limits limits;
    limits.body_bytes = kDescriptionLimit;
    const lan_http::Exchange ex = lan_http::exchange(request, limits, deadline);
    if (!ex.response || ex.response->status != 200)
        return std::nullopt;
    std::optional<Gateway> fallback;
    int tried = 0;
    for (const auto& service : igd_description::wan_services(ex.response->body, location)) {
        if (++tried > kMaxServices || deadline.hasExpired())
            break;
        Candidate c = ask_service(service, ex.local_address, deadline);
        if (!c.answered)
            continue;
        if (c.gateway.connected)
            return c.gateway;
        if (!fallback)
            fallback = c.gateway;
    }
    return fallback;
}

std::optional<Gateway> upnp_gateway(const DiscoveryOptions& o)
{
    const int search_ms = std::clamp(o.ssdp_wait_ms, 0, kMaxSearchMs);
    const QDeadlineTimer overall(search_ms + kAfterSearchMs);
    QList<QUrl> locations;
    if (o.upnp == QLatin1String("ssdp"))
        locations = ssdp::search(o.ssdp_interface, search_ms, kMaxDevices);
    else
        locations = {QUrl(o.upnp, QUrl::StrictMode)};
    std::optional<Gateway> fallback;
    for (const QUrl& location : locations) {
        if (overall.hasExpired())
            break;
        // A device that is slow to answer leaves time for the next one.
        const QDeadlineTimer deadline = locations.size() > 1 ? sooner(overall, kPerDeviceMs) : overall;
        auto g = ask_device(location, deadline);
        if (g && g->connected)
            return g;
        if (g && !fallback)
            fallback = g;
    }
    return fallback;
}

QUrl control_of(const Gateway& g) { return QUrl(g.control_url, QUrl::StrictMode); }

igd_soap::Reply upnp_call(const Gateway& g, const QString& action, const igd_soap::Arguments& arguments,
                          const QDeadlineTimer& deadline)
{
    return igd_soap::call(control_of(g), g.service_type, action, arguments, deadline);
}

std::optional<Mapping> upnp_get(const Gateway& g, int port, const QDeadlineTimer& deadline)
{
    const auto r = upnp_call(g, QStringLiteral("GetSpecificPortMappingEntry"),
                             {{QStringLiteral("NewRemoteHost"), {}},
                              {QStringLiteral("NewExternalPort"), QString::number(port)},
                              {QStringLiteral("NewProtocol"), QStringLiteral("TCP")}},
                             deadline);
    if (!r.ok())
        return std::nullopt;
    return Mapping{r.values.value(QStringLiteral("NewInternalClient")).trimmed(),
                   r.values.value(QStringLiteral("NewInternalPort")).trimmed().toInt(),
                   r.values.value(QStringLiteral("NewPortMappingDescription")),
                   r.values.value(QStringLiteral("NewLeaseDuration")).trimmed().toInt()};
}

bool upnp_delete(const Gateway& g, int port, const QDeadlineTimer& deadline)
{
    return upnp_call(g, QStringLiteral("DeletePortMapping"),
                     {{QStringLiteral("NewRemoteHost"), {}},
                      {QStringLiteral("NewExternalPort"), QString::number(port)},
                      {QStringLiteral("NewProtocol"), QStringLiteral("TCP")}},
                     deadline)
        .ok();
}

MapResult upnp_map(const Gateway& g, int port, const QString& lan, const QString& description, int lease,
                   const QString& previous, const QDeadlineTimer& deadline)
{
    if (const auto held = upnp_get(g, port, deadline); held && held->internal_client != lan) {
        if (previous.isEmpty() || held->internal_client != previous)
            return {Outcome::HeldByOther, held->internal_client, {}, 0};
        upnp_delete(g, port, deadline); // this computer's own forward from before its address changed
    }
    const auto r = upnp_call(g, QStringLiteral("AddPortMapping"),
                             {{QStringLiteral("NewRemoteHost"), {}},
                              {QStringLiteral("NewExternalPort"), QString::number(port)},
                              {QStringLiteral("NewProtocol"), QStringLiteral("TCP")},
                              {QStringLiteral("NewInternalPort"), QString::number(port)},
                              {QStringLiteral("NewInternalClient"), lan},
                              {QStringLiteral("NewEnabled"), QStringLiteral("1")},
                              {QStringLiteral("NewPortMappingDescription"), description},
                              {QStringLiteral("NewLeaseDuration"), QString::number(lease)}},
                             deadline);
    if (r.ok())
        return {Outcome::Mapped, {}, {}, lease};
    if (r.code == 718) { // ConflictInMappingEntry: somebody else holds it
        const auto held = upnp_get(g, port, deadline);
        return {Outcome::HeldByOther, held ? held->internal_client : QString(), router_error(r), 0};
    }
    if (r.code == 725 && lease != 0) // OnlyPermanentLeasesSupported
        return upnp_map(g, port, lan, description, 0, previous, deadline);
    return {Outcome::Refused, {}, router_error(r), 0};
}

// ---- NAT-PMP ------------------------------------------------------------------

std::optional<quint32> natpmp_address(const QString& configured)
{
    if (configured.isEmpty()) {
        const auto g = platform::default_ipv4_gateway();
        return g ? std::optional<quint32>(quint32(*g)) : std::nullopt;
    }
    QHostAddress a;
    if (!a.setAddress(configured) || a.protocol() != QAbstractSocket::IPv4Protocol)
        return std::nullopt;
    return a.toIPv4Address();
}

std::optional<Gateway> natpmp_gateway(const DiscoveryOptions& o)
{
    if (o.natpmp_gateway == QLatin1String("off"))
        return std::nullopt;
    const auto address = natpmp_address(o.natpmp_gateway);
    if (!address)
        return std::nullopt;
    std::optional<natpmp::ExternalAddress> reply;
    natpmp::exchange(*address, natpmp::external_address_request(), std::clamp(o.natpmp_wait_ms, 0, kNatPmpMaxWaitMs),
                     [&reply](QByteArrayView p) { return bool(reply = natpmp::parse_external_address(p)); });
    if (!reply)
        return std::nullopt;
    Gateway g;
    g.protocol = Protocol::NatPmp;
    g.gateway_address = QHostAddress(*address).toString();
    if (reply->result == natpmp::NETWORK_FAILURE) {
        // It speaks NAT-PMP, but has no public address to offer.
        g.connected = false;
        g.no_public_address = true;
        return g;
    }
    if (reply->result != natpmp::SUCCESS)
        return std::nullopt;
    g.external_address = igd_soap::external_address(QHostAddress(reply->address).toString());
    return g;
}

std::optional<natpmp::MappingReply> natpmp_request(const Gateway& g, int port, int lifetime)
{
    if (g.gateway_address.isEmpty())
        return std::nullopt;
    const auto address = natpmp_address(g.gateway_address);
    if (!address)
        return std::nullopt;
    std::optional<natpmp::MappingReply> reply;
    natpmp::exchange(
        *address, natpmp::mapping_request(quint16(port), quint16(port), quint32(std::max(lifetime, 0))), kNatPmpCallMs,
        [&reply, port](QByteArrayView p) { return bool(reply = natpmp::parse_mapping(p, quint16(port))); });
    return reply;
}

MapResult natpmp_map(const Gateway& g, int port, int lease)
{
    const auto r = natpmp_request(g, port, lease);
    if (!r || r->result != natpmp::SUCCESS)
        return {Outcome::Refused, {}, i18n::tr("port_mapping", "the router did not grant the mapping"), 0};
    if (r->external_port != port) {
        // The router offered another public port: this one is taken. Give that back.
        natpmp_request(g, port, 0);
        return {Outcome::HeldByOther, {}, {}, 0};
    }
    return {Outcome::Mapped, {}, {}, int(std::min<quint32>(r->lifetime, quint32(std::numeric_limits<int>::max())))};
}

} // namespace

DiscoveryOptions DiscoveryOptions::from_endpoints()
{
    DiscoveryOptions o;
    o.upnp = endpoints::upnp_discovery();
    o.ssdp_interface = endpoints::ssdp_interface();
    o.natpmp_gateway = endpoints::natpmp_gateway();
    return o;
}

std::optional<Gateway> discover(const DiscoveryOptions& options)
{
    if (options.upnp != QLatin1String("off"))
        if (auto g = upnp_gateway(options))
            return g;
    return natpmp_gateway(options);
}

std::optional<Mapping> get_mapping(const Gateway& gateway, int port)
{
    if (gateway.protocol == Protocol::Upnp)
        return upnp_get(gateway, port, QDeadlineTimer(kCallMs));
    return std::nullopt;
}

MapResult map_port(const Gateway& gateway, int port, const QString& lan_address, const QString& description,
                   int lease_seconds, const QString& previous_address)
{
    if (port < 1 || port > 65535)
        return {Outcome::Refused, {}, i18n::tr("port_mapping", "invalid port"), 0};
    if (gateway.protocol == Protocol::Upnp)
        return upnp_map(gateway, port, lan_address, description, lease_seconds, previous_address,
                        QDeadlineTimer(kCallMs));
    return natpmp_map(gateway, port, lease_seconds);
}

bool unmap_port(const Gateway& gateway, int port, const QStringList& own_addresses)
{
    if (port < 1 || port > 65535)
        return true;
    if (gateway.protocol == Protocol::Upnp) {
        const QDeadlineTimer deadline(kCallMs);
        const auto held = upnp_get(gateway, port, deadline);
        if (!held)
            return true;
        if (!own_addresses.contains(held->internal_client))
            return true;
        return upnp_delete(gateway, port, deadline);
    }
    const auto r = natpmp_request(gateway, port, 0);
    return r && r->result == natpmp::SUCCESS;
}

} // namespace hy::port_mapping
