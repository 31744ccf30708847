#include "core/net/port_mapping.h"

#include "core/base/endpoints.h"
#include "core/base/i18n.h"

#include <QHostAddress>
#include <QStringList>

#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <miniupnpc/upnperrors.h>
#include <natpmp.h>

#include <QtEndian>

#include <chrono>
#include <thread>

namespace hy::port_mapping {

namespace {

QString from_c(const char* s) { return QString::fromUtf8(s); }

QByteArray num(int v) { return QByteArray::number(v); }

QString upnp_error(int code)
{
    const char* text = strupnperror(code);
    return text ? QStringLiteral("%1 %2").arg(code).arg(from_c(text)) : QString::number(code);
}

// ---- UPnP ---------------------------------------------------------------------

std::optional<Gateway> upnp_gateway(const DiscoveryOptions& o)
{
    UPNPUrls urls{};
    IGDdatas data{};
    char lan[64] = {};
    int found = 0;
    if (o.upnp == QLatin1String("ssdp")) {
        int error = 0;
        const QByteArray iface = o.ssdp_interface.toUtf8();
        UPNPDev* devices = upnpDiscover(o.ssdp_wait_ms, iface.isEmpty() ? nullptr : iface.constData(), nullptr,
                                        UPNP_LOCAL_PORT_ANY, 0, 2, &error);
        if (!devices)
            return std::nullopt;
        found = UPNP_GetValidIGD(devices, &urls, &data, lan, sizeof lan);
        freeUPNPDevlist(devices);
    } else {
        const QByteArray url = o.upnp.toUtf8();
        found = UPNP_GetIGDFromUrl(url.constData(), &urls, &data, lan, sizeof lan);
        if (found) // from a given address there is no "connected" judgement yet
            found = UPNPIGD_IsConnected(&urls, &data) ? 1 : 2;
    }
    // 1: a connected IGD; 2: an IGD whose internet side is down (or says so); other
    // values are not gateways.
    if (found != 1 && found != 2) {
        if (found)
            FreeUPNPUrls(&urls);
        return std::nullopt;
    }
    Gateway g;
    g.protocol = Protocol::Upnp;
    g.control_url = from_c(urls.controlURL);
    g.service_type = from_c(data.first.servicetype);
    g.lan_address = from_c(lan);
    g.connected = found == 1;
    char ext[40] = {};
    if (UPNP_GetExternalIPAddress(urls.controlURL, data.first.servicetype, ext) == UPNPCOMMAND_SUCCESS) {
        const QHostAddress a(from_c(ext));
        if (a.protocol() == QAbstractSocket::IPv4Protocol && a.toIPv4Address() != 0)
            g.external_address = a.toString();
    }
    g.no_public_address = !g.connected && g.external_address.isEmpty();
    FreeUPNPUrls(&urls);
    return g;
}

std::optional<Mapping> upnp_get(const Gateway& g, int port)
{
    char client[40] = {}, iport[8] = {}, desc[96] = {}, enabled[8] = {}, lease[24] = {};
    const QByteArray ctl = g.control_url.toUtf8(), st = g.service_type.toUtf8();
    const int r = UPNP_GetSpecificPortMappingEntry(ctl.constData(), st.constData(), num(port).constData(), "TCP",
                                                   nullptr, client, iport, desc, enabled, lease);
    if (r != UPNPCOMMAND_SUCCESS)
        return std::nullopt;
    return Mapping{from_c(client), atoi(iport), from_c(desc), atoi(lease)};
}

bool upnp_delete(const Gateway& g, int port)
{
    const QByteArray ctl = g.control_url.toUtf8(), st = g.service_type.toUtf8();
    return UPNP_DeletePortMapping(ctl.constData(), st.constData(), num(port).constData(), "TCP", nullptr) ==
           UPNPCOMMAND_SUCCESS;
}

MapResult upnp_map(const Gateway& g, int port, const QString& lan, const QString& description, int lease,
                   const QString& previous)
{
    if (const auto held = upnp_get(g, port); held && held->internal_client != lan) {
        if (previous.isEmpty() || held->internal_client != previous)
            return {Outcome::HeldByOther, held->internal_client, {}, 0};
        upnp_delete(g, port); // this computer's own forward from before its address changed
    }
    const QByteArray ctl = g.control_url.toUtf8(), st = g.service_type.toUtf8();
    const QByteArray client = lan.toUtf8(), desc = description.toUtf8();
    const int r = UPNP_AddPortMapping(ctl.constData(), st.constData(), num(port).constData(), num(port).constData(),
                                      client.constData(), desc.constData(), "TCP", nullptr, num(lease).constData());
    if (r == UPNPCOMMAND_SUCCESS)
        return {Outcome::Mapped, {}, {}, lease};
    if (r == 718) { // ConflictInMappingEntry: somebody else holds it
        const auto held = upnp_get(g, port);
        return {Outcome::HeldByOther, held ? held->internal_client : QString(), upnp_error(r), 0};
    }
    if (r == 725 && lease != 0) // OnlyPermanentLeasesSupported
        return upnp_map(g, port, lan, description, 0, previous);
    return {Outcome::Refused, {}, upnp_error(r), 0};
}

// ---- NAT-PMP ------------------------------------------------------------------

// One request and its answer within `wait_ms`, retrying as the protocol says.
// Returns libnatpmp's result: 0 or more for an answer, NATPMP_ERR_* otherwise
// (NATPMP_TRYAGAIN when the time ran out).
int natpmp_exchange_code(natpmp_t* p, natpmpresp_t* response, int wait_ms)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
    for (;;) {
        timeval tv{};
        if (getnatpmprequesttimeout(p, &tv) < 0)
            return NATPMP_ERR_NOPENDINGREQ;
        const auto left =
            std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return NATPMP_TRYAGAIN;
        // libnatpmp's socket does not block: look for the answer every few
        // milliseconds until the retry time, then let it resend.
        const long long want = static_cast<long long>(tv.tv_sec) * 1000000LL + static_cast<long long>(tv.tv_usec);
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::microseconds(std::min<long long>(want, left.count()));
        int r = readnatpmpresponseorretry(p, response);
        while (r == NATPMP_TRYAGAIN && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            r = readnatpmpresponseorretry(p, response);
        }
        if (r == NATPMP_TRYAGAIN)
            continue;
        return r;
    }
}

struct NatPmp {
    natpmp_t p{};
    bool open = false;
    NatPmp(const QString& gateway)
    {
        if (gateway.isEmpty()) {
            open = initnatpmp(&p, 0, 0) >= 0;
        } else {
            bool ok = false;
            const quint32 host_order = QHostAddress(gateway).toIPv4Address(&ok);
            if (ok)
                open = initnatpmp(&p, 1, in_addr_t(qToBigEndian(host_order))) >= 0;
        }
    }
    ~NatPmp()
    {
        if (open)
            closenatpmp(&p);
    }
    NatPmp(const NatPmp&) = delete;
    NatPmp& operator=(const NatPmp&) = delete;
};

// An IPv4 address in network byte order as text.
QString ipv4_text(quint32 network_order) { return QHostAddress(qFromBigEndian(network_order)).toString(); }

std::optional<Gateway> natpmp_gateway(const DiscoveryOptions& o)
{
    if (o.natpmp_gateway == QLatin1String("off"))
        return std::nullopt;
    NatPmp n(o.natpmp_gateway);
    if (!n.open || sendpublicaddressrequest(&n.p) < 0)
        return std::nullopt;
    natpmpresp_t r{};
    Gateway g;
    g.protocol = Protocol::NatPmp;
    g.gateway_address = ipv4_text(quint32(n.p.gateway));
    const int code = natpmp_exchange_code(&n.p, &r, o.natpmp_wait_ms);
    if (code == NATPMP_ERR_NETWORKFAILURE) {
        // It speaks NAT-PMP, but has no public address to offer.
        g.connected = false;
        g.no_public_address = true;
        return g;
    }
    if (code < 0)
        return std::nullopt;
    if (r.pnu.publicaddress.addr.s_addr != 0)
        g.external_address = ipv4_text(quint32(r.pnu.publicaddress.addr.s_addr));
    return g;
}

bool natpmp_request(const Gateway& g, int port, int lifetime, natpmpresp_t* r)
{
    NatPmp n(g.gateway_address);
    if (!n.open ||
        sendnewportmappingrequest(&n.p, NATPMP_PROTOCOL_TCP, uint16_t(port), uint16_t(port), uint32_t(lifetime)) < 0)
        return false;
    return natpmp_exchange_code(&n.p, r, 2000) >= 0;
}

MapResult natpmp_map(const Gateway& g, int port, int lease)
{
    natpmpresp_t r{};
    if (!natpmp_request(g, port, lease, &r))
        return {Outcome::Refused, {}, i18n::tr("port_mapping", "the router did not grant the mapping"), 0};
    if (r.pnu.newportmapping.mappedpublicport != port) {
        // The router offered another public port: this one is taken. Give that back.
        natpmpresp_t ignored{};
        natpmp_request(g, port, 0, &ignored);
        return {Outcome::HeldByOther, {}, {}, 0};
    }
    return {Outcome::Mapped, {}, {}, int(r.pnu.newportmapping.lifetime)};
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
        return upnp_get(gateway, port);
    return std::nullopt;
}

MapResult map_port(const Gateway& gateway, int port, const QString& lan_address, const QString& description,
                   int lease_seconds, const QString& previous_address)
{
    if (port < 1 || port > 65535)
        return {Outcome::Refused, {}, i18n::tr("port_mapping", "invalid port"), 0};
    if (gateway.protocol == Protocol::Upnp)
        return upnp_map(gateway, port, lan_address, description, lease_seconds, previous_address);
    return natpmp_map(gateway, port, lease_seconds);
}

bool unmap_port(const Gateway& gateway, int port, const QStringList& own_addresses)
{
    if (gateway.protocol == Protocol::Upnp) {
        const auto held = upnp_get(gateway, port);
        if (!held)
            return true;
        if (!own_addresses.contains(held->internal_client))
            return true;
        return upnp_delete(gateway, port);
    }
    natpmpresp_t r{};
    return natpmp_request(gateway, port, 0, &r);
}

} // namespace hy::port_mapping
