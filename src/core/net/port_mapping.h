#pragma once

#include <QString>

#include <optional>

// Asking the home router to forward a TCP port to this computer: found by UPnP IGD
// (an SSDP search on the local network) or, when no UPnP gateway answers, by NAT-PMP
// to the default route's gateway. Where the search goes is an endpoint setting, so
// tests point it at a gateway inside network namespaces they made.
//
// The router and every other device that answers are spoken to by this program's own
// small clients, which trust nothing they are sent: each reply is bounded in size
// (search replies 2 KiB, descriptions 256 KiB, control replies 64 KiB, headers 16 KiB),
// at most 8 devices are tried from one search (one description each), and only the
// answering device's own address is ever contacted. A device that sends too much, too
// slowly or nonsense is passed over as if it had not answered.
//
// Every call blocks for at most a few seconds and never throws: discovery takes the
// search time (at most 5 s, 2 s by default) plus 2 s for descriptions and first calls,
// then NAT-PMP's wait (at most 5 s, 2 s by default) when no UPnP gateway was found; each
// get/map/unmap ends within 4 s (NAT-PMP requests 2 s each). Run them off the UI thread.
namespace hy::port_mapping {

enum class Protocol { Upnp, NatPmp };

// A gateway found on the network. Plain values: it may be copied between threads and
// kept between calls.
struct Gateway {
    Protocol protocol = Protocol::Upnp;
    QString control_url;      // UPnP: the WAN connection service's control address
    QString service_type;     // UPnP: that service's type
    QString gateway_address;  // NAT-PMP: the gateway's IPv4 address
    QString lan_address;      // this computer's address as the gateway sees it; may be empty
    QString external_address; // the router's own address on the internet side; empty when not told
    bool connected = true;    // the router says its internet side is up
    // The router answers but says it holds no public address of its own: UPnP's
    // "not connected" without an external address, NAT-PMP's "network failure". A
    // router behind the provider's shared address (or another router) answers so.
    bool no_public_address = false;
};

// Where discovery looks: endpoint settings unless a caller hands other values.
struct DiscoveryOptions {
    QString upnp = QStringLiteral("ssdp"); // "ssdp", "off", or a root description address
    QString ssdp_interface;                // local IPv4 address for the search; empty: any
    QString natpmp_gateway;                // empty: the default route's gateway; "off": never
    int ssdp_wait_ms = 2000;
    int natpmp_wait_ms = 2000;

    static DiscoveryOptions from_endpoints();
};

std::optional<Gateway> discover(const DiscoveryOptions& options = DiscoveryOptions::from_endpoints());

// The router's forward of TCP `port`, as it reports it. NAT-PMP cannot be asked.
struct Mapping {
    QString internal_client;
    int internal_port = 0;
    QString description;
    int lease_seconds = 0; // 0: permanent
};
std::optional<Mapping> get_mapping(const Gateway& gateway, int port);

enum class Outcome {
    Mapped,      // the router forwards the port to the address asked for
    Refused,     // the router declined (its rules, no public address, an error)
    HeldByOther, // the port is forwarded to another address; left as it was
};

struct MapResult {
    Outcome outcome = Outcome::Refused;
    QString holder; // HeldByOther: the address the port goes to, when the router tells
    QString detail; // Refused: the router's reason ("606 Action not authorized")
    int lease_seconds = 0;
};

// Maps external TCP `port` to `lan_address`:`port` with `description` for
// `lease_seconds`; asking again renews the lease. A forward of the port that points at
// another address is never replaced, unless that address is `previous_address` (this
// computer's own address from before a change), which is then moved to `lan_address`.
MapResult map_port(const Gateway& gateway, int port, const QString& lan_address, const QString& description,
                   int lease_seconds, const QString& previous_address = {});

// Removes the forward of TCP `port` when it points at one of `own_addresses`; a
// forward to anybody else stays. True when no forward to this computer is left.
bool unmap_port(const Gateway& gateway, int port, const QStringList& own_addresses);

} // namespace hy::port_mapping
