#!/usr/bin/env bash
# Try the reachability check and the router's port mapping by hand, as root, on a
# home network made of network namespaces (the gateway tests' set-up): a router with
# miniupnpd between this computer's "LAN" namespace and a "WAN" side. The services of
# scripts/trial.sh, an installed port-forwarded server and the application all run
# inside the LAN namespace; nothing is searched for or sent in the root namespace.
#
#   scripts/trial_netns.sh [WAN_ADDRESS] [PUBLIC_ADDRESS]
#
# WAN_ADDRESS is the router's internet-side address (default 81.2.69.1; 100.64.0.1
# gives a provider-shared network); PUBLIC_ADDRESS is what the address-echo service
# answers (default: the WAN address). Everything made is removed when the application
# ends. Build first (./dev.sh test).
set -euo pipefail
cd "$(dirname "$0")/.."
wan=${1:-81.2.69.1}
public=${2:-$wan}
prefix=hytrial
state=$(mktemp -d /tmp/hearthyard-netns.XXXXXX)
home=$state/home
mkdir -p "$home"
[ "$(id -u)" -eq 0 ] || { echo "needs root (network namespaces)" >&2; exit 2; }
[ -x build/src/app/hearthyard ] && [ -x build/tests/hy_trial_services ] || { echo "build first: ./dev.sh test" >&2; exit 2; }

spid=
cleanup() {
  [ -n "$spid" ] && kill "$spid" 2>/dev/null || true
  tests/gateway/netns_gateway.sh down "$prefix" "$state" || true
  rm -rf "$state"
}
trap cleanup EXIT
tests/gateway/netns_gateway.sh up "$prefix" "$wan" "$state"
inside() { ip netns exec "$prefix-lan" "$@"; }

HY_TRIAL_PUBLIC_ADDRESS=$public inside build/tests/hy_trial_services --env-file "$state/env" >/dev/null &
spid=$!
for _ in $(seq 50); do [ -s "$state/env" ] && break; sleep 0.1; done
# shellcheck disable=SC1091
. "$state/env"
# Inside the namespaces the router may be searched for and the public address tried.
export HEARTHYARD_UPNP_DISCOVERY=ssdp HEARTHYARD_NATPMP_GATEWAY= HEARTHYARD_NAT_LOOPBACK_CHECK=on
export HEARTHYARD_LOCAL_IP_PROBE_ADDR=${wan%.*}.$(( ${wan##*.} + 1 ))
HOME=$home inside build/tests/hy_trial_seed "Friends' world" portforward >/dev/null
# The trial's game server listens on loopback unless told otherwise; friends on the
# WAN side need it on every address, as a real server listens by default.
for props in "$home"/.hearthyard/servers/*/server.properties; do
  grep -v '^server-ip=' "$props" > "$props.new" || true
  echo 'server-ip=0.0.0.0' >> "$props.new"
  mv "$props.new" "$props"
done
echo "Home folder: $home"
HOME=$home inside build/src/app/hearthyard
