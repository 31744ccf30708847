#pragma once

#include "core/platform/platform_profile.h"

#include <QString>
#include <QStringList>

// Addresses of the outside services. Each has a built-in default and can be replaced
// through an environment variable, read once per process, so that tests, benchmarks
// and trial runs point every one of them at services on 127.0.0.1.
namespace hy::endpoints {

// HEARTHYARD_MANIFEST_URL: the game's version manifest (v2: each version with the
// SHA-1 of its document).
QString manifest_url();

// Where the version lists and downloads of the other server kinds come from. Each is
// a base address without a final "/" to which the project's documented paths are
// appended (a full address for the Forge promotions).

// HEARTHYARD_PAPER_API: the Paper downloads service ("/v3/projects/paper/...").
QString paper_api();

// HEARTHYARD_PURPUR_API: the Purpur API ("/v2/purpur/...").
QString purpur_api();

// HEARTHYARD_FABRIC_META: the Fabric meta service ("/v2/versions/...").
QString fabric_meta();

// HEARTHYARD_QUILT_META: the Quilt meta service ("/v3/versions/...").
QString quilt_meta();

// HEARTHYARD_QUILT_MAVEN: Quilt's release maven repository ("/org/quiltmc/...").
QString quilt_maven();

// HEARTHYARD_FORGE_PROMOTIONS_URL: Forge's recommended and latest builds per game version.
QString forge_promotions_url();

// HEARTHYARD_FORGE_MAVEN: Forge's maven repository ("/net/minecraftforge/forge/...").
QString forge_maven();

// HEARTHYARD_NEOFORGE_MAVEN: NeoForge's release maven repository ("/net/neoforged/...").
QString neoforge_maven();

// HEARTHYARD_ADOPTIUM_API: base of the Eclipse Temurin binary API (no final "/").
QString adoptium_api();

// The latest generally available Temurin JRE of feature version `major` for the
// profile's operating system and architecture.
QString jre_url(int major, const platform::PlatformProfile& profile = platform::PlatformProfile::host());

// HEARTHYARD_PLAYIT_EXE_URL: the Playit agent's download. A value that ends with "/"
// is a folder to which the profile's asset name is appended; any other value is used
// as it stands.
QString playit_exe_url(const platform::PlatformProfile& profile = platform::PlatformProfile::host());

// HEARTHYARD_PLAYIT_RELEASE_API: the agent's latest release, with the assets' digests.
QString playit_release_api();

// HEARTHYARD_PLAYIT_DASHBOARD_URL: the tunnel service's web dashboard.
QString playit_dashboard_url();

// HEARTHYARD_PUBLIC_IP_SERVICES: address-echo services, comma-separated, asked in order.
QStringList public_ip_services();

// HEARTHYARD_LOCAL_IP_PROBE_ADDR: where the UDP socket "connects" to learn the local address.
QString local_ip_probe_addr();

// HEARTHYARD_UPNP_DISCOVERY: how the router's UPnP gateway is found. "ssdp" (the
// default) multicasts an SSDP search on the local network; "off" never looks; any
// other value is the address of the gateway's root description (http:// and a numeric
// IPv4 address, as devices announce it), used without a search.
QString upnp_discovery();

// HEARTHYARD_SSDP_INTERFACE: the local IPv4 address whose interface carries the SSDP
// search; empty (the default) lets the system choose.
QString ssdp_interface();

// HEARTHYARD_NATPMP_GATEWAY: where NAT-PMP requests go. Empty (the default) asks the
// default route's gateway; "off" never asks; any other value is that gateway's IPv4
// address.
QString natpmp_gateway();

// HEARTHYARD_NAT_LOOPBACK_CHECK: "off" keeps the reachability check from connecting
// to the public address it learned (tests whose echo fakes answer made-up addresses);
// anything else, and the default, lets it try.
bool nat_loopback_check();

} // namespace hy::endpoints
