#!/usr/bin/env bash
# Try Hearthyard by hand without touching the internet: starts every outside service
# on 127.0.0.1 (version manifest, server.jar, a Java runtime whose java is the fake
# game server, the public-address echo, the Playit agent) and the application pointed
# at them, with a home folder of its own.
#
#   scripts/trial.sh [HOME-FOLDER]     (default: a new temporary folder)
#   scripts/trial.sh --services        only the services; prints the settings to export
#   HY_TRIAL_SLOW_JAR=SECONDS scripts/trial.sh ...
#                                      server.jar takes that long to download
#
# Build first (./dev.sh test, or cmake --build build). HY_FAKE_PLAYERS=a,b makes the
# fake servers report those players online; HY_FAKE_FAULT_FILE=fault.txt makes each
# fake server read further HY_FAKE_* settings (crash after start, status ping off,
# a Java too old) from fault.txt in its own folder, so servers can fail differently. To put an installed server into a home
# folder first, run build/tests/hy_trial_seed NAME [playit|portforward] [PORT] with
# HOME set to it and the settings of --services exported.
set -euo pipefail
cd "$(dirname "$0")/.."
services=build/tests/hy_trial_services
app=build/src/app/hearthyard
[ -x "$services" ] && [ -x "$app" ] || { echo "build first: ./dev.sh test" >&2; exit 2; }

slow=()
[ -n "${HY_TRIAL_SLOW_JAR:-}" ] && slow=(--slow-jar "$HY_TRIAL_SLOW_JAR")
if [ "${1:-}" = "--services" ]; then
  exec "$services" "${slow[@]}"
fi

home=${1:-$(mktemp -d /tmp/hearthyard-trial.XXXXXX)}
mkdir -p "$home"
envfile=$(mktemp)
"$services" --env-file "$envfile" "${slow[@]}" > /dev/null &
spid=$!
trap 'kill $spid 2>/dev/null || true; rm -f "$envfile"' EXIT
for _ in $(seq 50); do [ -s "$envfile" ] && break; sleep 0.1; done
# shellcheck disable=SC1090
. "$envfile"
echo "Home folder: $home"
HOME=$home "$app"
