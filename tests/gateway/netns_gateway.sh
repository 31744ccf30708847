#!/usr/bin/env bash
# A home router made of network namespaces, for the port-mapping tests:
#
#   PREFIX-lan   192.168.77.10   the computer under test (default route via the router)
#   PREFIX-lan2  192.168.77.11   another computer on the same network
#   PREFIX-rtr   192.168.77.1 | WAN_ADDR   miniupnpd (UPnP IGD, NAT-PMP/PCP) over nftables
#   PREFIX-wan   WAN_ADDR+1      a host on the internet side
#
# Nothing is made in the root namespace: every link is created inside the namespaces.
#   netns_gateway.sh up PREFIX WAN_ADDR STATE_DIR   make everything, start miniupnpd
#   netns_gateway.sh wan PREFIX WAN_ADDR STATE_DIR  give the router another WAN address
#   netns_gateway.sh down PREFIX STATE_DIR          stop miniupnpd, remove the namespaces
# WAN_ADDR is an IPv4 address in a /24 whose last byte is below 254.
set -Eeuo pipefail

verb=$1 prefix=$2
lan=$prefix-lan lan2=$prefix-lan2 rtr=$prefix-rtr wan=$prefix-wan

stop_daemon() { # STATE_DIR
  local pidfile=$1/daemon.pid pid
  [ -f "$pidfile" ] || return 0
  pid=$(cat "$pidfile" 2>/dev/null || true)
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  fi
  rm -f "$pidfile" "$1/miniupnpd.pid"
}

peer_of() { # the WAN host's address: the router's plus one
  local a=$1
  echo "${a%.*}.$(( ${a##*.} + 1 ))"
}

nft_objects() { # the tables and chains miniupnpd expects to find
  ip netns exec "$rtr" nft -f - <<'NFT'
flush ruleset
table inet filter {
  chain miniupnpd {
  }
  chain prerouting_miniupnpd {
  }
  chain postrouting_miniupnpd {
  }
  chain forward {
    type filter hook forward priority 0; policy drop;
    ct state established,related accept
    iifname "rl0" oifname "rl0" accept
    iifname "rl0" oifname "rw0" accept
    jump miniupnpd
  }
  chain prerouting {
    type nat hook prerouting priority -100; policy accept;
    jump prerouting_miniupnpd
  }
  chain postrouting {
    type nat hook postrouting priority 100; policy accept;
    jump postrouting_miniupnpd
    oifname "rw0" masquerade
  }
}
NFT
}

set_wan() { # WAN_ADDR
  local addr=$1
  ip -n "$rtr" addr flush dev rw0
  ip -n "$rtr" addr add "$addr/24" dev rw0
  ip -n "$wan" addr flush dev wr0
  ip -n "$wan" addr add "$(peer_of "$addr")/24" dev wr0
  ip -n "$rtr" route replace default via "$(peer_of "$addr")" dev rw0
}

start_daemon() { # STATE_DIR
  local dir=$1
  cat >"$dir/miniupnpd.conf" <<CONF
ext_ifname=rw0
listening_ip=rl0
http_port=5000
enable_natpmp=yes
enable_upnp=yes
secure_mode=no
system_uptime=yes
notify_interval=60
clean_ruleset_interval=0
uuid=3e1c6d0a-1f0b-4c5e-9a55-6b1f2c3d4e5f
lease_file=$dir/leases
deny 25570 0.0.0.0/0 0-65535
allow 1024-65535 192.168.77.0/24 1024-65535
deny 0-65535 0.0.0.0/0 0-65535
CONF
  : >"$dir/miniupnpd.log"
  ip netns exec "$rtr" /usr/sbin/miniupnpd -f "$dir/miniupnpd.conf" -P "$dir/miniupnpd.pid" -d \
    >>"$dir/miniupnpd.log" 2>&1 &
  local pid=$!
  echo "$pid" >"$dir/daemon.pid"
  # Ready once its HTTP port listens.
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || { cat "$dir/miniupnpd.log" >&2; echo "miniupnpd ended" >&2; exit 1; }
    ip netns exec "$rtr" ss -ltn 2>/dev/null | grep -q ':5000 ' && return 0
    sleep 0.1
  done
  echo "miniupnpd did not start listening" >&2
  exit 1
}

remove_all() {
  local n pid
  for n in "$lan" "$lan2" "$rtr" "$wan"; do
    # Whatever was started inside (a trial's game server outlives its application).
    for pid in $(ip netns pids "$n" 2>/dev/null); do kill "$pid" 2>/dev/null || true; done
  done
  sleep 0.2
  for n in "$lan" "$lan2" "$rtr" "$wan"; do
    for pid in $(ip netns pids "$n" 2>/dev/null); do kill -9 "$pid" 2>/dev/null || true; done
    ip netns del "$n" 2>/dev/null || true
  done
}

case "$verb" in
  up)
    wan_addr=$3 dir=$4
    mkdir -p "$dir"
    stop_daemon "$dir"
    remove_all
    # A set-up that fails half-way leaves nothing behind.
    trap 'rc=$?; [ $rc -eq 0 ] || { stop_daemon "$dir"; remove_all; }; exit $rc' EXIT
    for n in "$lan" "$lan2" "$rtr" "$wan"; do ip netns add "$n"; ip -n "$n" link set lo up; done
    # The LAN is a bridge inside the router with one leg per computer; its computers
    # reach each other (the forward chain passes traffic from rl0 back to rl0).
    ip -n "$rtr" link add rl0 type bridge
    ip -n "$rtr" link add rb1 type veth peer name eth0 netns "$lan"
    ip -n "$rtr" link add rb2 type veth peer name eth0 netns "$lan2"
    ip -n "$rtr" link set rb1 master rl0
    ip -n "$rtr" link set rb2 master rl0
    ip -n "$rtr" link add rw0 type veth peer name wr0 netns "$wan"
    for l in rl0 rb1 rb2 rw0; do ip -n "$rtr" link set "$l" up; done
    ip -n "$rtr" addr add 192.168.77.1/24 dev rl0
    ip -n "$lan" addr add 192.168.77.10/24 dev eth0
    ip -n "$lan2" addr add 192.168.77.11/24 dev eth0
    for n in "$lan" "$lan2"; do
      ip -n "$n" link set eth0 up
      ip -n "$n" route add default via 192.168.77.1
    done
    ip -n "$wan" link set wr0 up
    set_wan "$wan_addr"
    ip netns exec "$rtr" sysctl -qw net.ipv4.ip_forward=1
    nft_objects
    start_daemon "$dir"
    ;;
  wan)
    wan_addr=$3 dir=$4
    stop_daemon "$dir"
    set_wan "$wan_addr"
    nft_objects
    start_daemon "$dir"
    ;;
  down)
    dir=$3
    stop_daemon "$dir"
    remove_all
    ;;
  *)
    echo "usage: $0 up|wan|down PREFIX ..." >&2
    exit 2
    ;;
esac
