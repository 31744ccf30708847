#!/usr/bin/env bash
# Set-up, build, run and test Hearthyard on Debian or Ubuntu.
#   ./dev.sh run    install what is missing, build, start the app
#   ./dev.sh test   install what is missing, build, run every test
#   ./dev.sh asan   the tests once more with address and undefined-behaviour sanitizers
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  nlohmann-json3-dev libarchive-dev libminizip-dev zlib1g-dev
  libcpp-httplib-dev doctest-dev
  libminiupnpc-dev libnatpmp-dev
  fonts-inter fonts-noto-color-emoji
)

install_missing() {
  local missing=() p
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

build() { # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir"
}

case "${1:-}" in
  run)
    install_missing
    build build
    exec ./build/src/app/hearthyard
    ;;
  test)
    install_missing
    build build
    ctest --test-dir build --output-on-failure --no-tests=error
    ;;
  asan)
    install_missing
    # -O1 with line tables: what the sanitizers need for exact reports, at half the
    # compile time of an optimised build with full debug information.
    build build-asan -DHY_SANITIZE=ON -DHY_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O1 -g1"
    ASAN_OPTIONS=detect_stack_use_after_return=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      ctest --test-dir build-asan --output-on-failure --no-tests=error
    ;;
  *)
    echo "usage: $0 run|test|asan" >&2
    exit 2
    ;;
esac
