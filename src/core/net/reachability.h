#pragma once

#include "core/net/firewall.h"
#include "core/net/port_mapping.h"

#include <QString>

#include <optional>
#include <vector>

// Can friends join? An ordered list of checks of what stands between a friend on the
// internet and the game port: the server itself, this computer's address, its
// firewall, the router, the provider's network, and a connection to the public
// address. The facts are gathered by `gather` (blocking, off the UI thread); what they
// mean is decided by the pure functions below, which the page only shows.
namespace hy::reachability {

enum class Result { Passed, Failed, Unknown };

enum class CheckId { Server, LanAddress, Firewall, Router, Nat, Loopback };

struct Check {
    CheckId id = CheckId::Server;
    Result result = Result::Unknown;
    QString sentence; // one plain sentence
    QString action;   // what to do about it; empty when there is nothing to do
    QString command;  // a command for the user to run, when the action is one
};

// What the router's external address says about the provider's network.
enum class NatVerdict {
    Direct,      // the router holds the public address: forwarding can work
    SharedCgnat, // the router's address is in 100.64.0.0/10: the provider shares the public address
    DoubleNat,   // the router's address is private, or differs from the public address
    Unknown,     // one of the two addresses is unknown
};
// `router_has_none`: the router says it holds no public address at all.
NatVerdict nat_verdict(const QString& router_external, const QString& public_address, bool router_has_none = false);

struct ServerFacts {
    bool running = false;            // the server's own Java process runs
    bool listening = false;          // something listens on the game port
    bool listener_is_server = false; // that something is the server's process
    QString other_listener;          // the name of another program holding the port
    bool loopback_only = false;      // every listening socket is on a loopback address
    bool socket_table_read = true;
};

struct Facts {
    int port = 25565;
    ServerFacts server;
    QString lan_address;   // "127.0.0.1" when it could not be learned
    QString forwarded_for; // the LAN address the last forward was made for; empty: none made
    firewall::Verdict firewall;
    bool router_looked = false; // discovery was tried
    std::optional<port_mapping::Gateway> gateway;
    std::optional<port_mapping::Mapping> mapping; // the router's forward of the port
    std::optional<QString> public_address;
    std::optional<bool> loopback_connected; // none: not tried
};

std::vector<Check> evaluate(const Facts& facts);

// The one line shown beside the address: friends can join, cannot on this network,
// or what to look at first.
struct Summary {
    Result result = Result::Unknown;
    QString text;
};
Summary summarize(const Facts& facts, const std::vector<Check>& checks);

// Everything `gather` needs, copied from the catalogue entry on the UI thread.
struct Target {
    QString folder;
    int port = 25565;
    QString forwarded_for;
    // The application keeps a mapping for the server. NAT-PMP cannot be asked about
    // it, so there it counts as made.
    bool mapped_here = false;
    // The public address when the caller has looked it up already (none: the lookup
    // found nothing); when not given, gather asks the echo services itself.
    bool public_given = false;
    std::optional<QString> public_address;
};

// Blocking: reads the socket table, the local address, the firewall, the router and
// the public address, and tries the public address from here. Never throws.
Facts gather(const Target& target);

} // namespace hy::reachability
