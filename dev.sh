#!/usr/bin/env bash
# Set-up, build, run and test Hearthyard on Debian or Ubuntu.
#   ./dev.sh run    install what is missing, build, start the app
#   ./dev.sh test   install what is missing, build, run every test
#   ./dev.sh asan   the tests once more with address and undefined-behaviour sanitizers
#   ./dev.sh deb    build, then the Debian package build/hearthyard_VERSION_ARCH.deb
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  # The translations: lupdate and lrelease, their CMake files, and Qt's own Spanish texts.
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  nlohmann-json3-dev libarchive-dev libminizip-dev zlib1g-dev
  libcpp-httplib-dev doctest-dev
  # The fonts the window's texts are drawn with (the package depends on the same).
  fonts-inter fonts-sawarabi-gothic fonts-noto-color-emoji
  # The icon's PNGs are rendered from its SVG; the install test runs the validators.
  librsvg2-bin desktop-file-utils appstream
)

# Making the package needs these too: dpkg-shlibdeps (dpkg-dev), and file, by which
# CPack finds the programs.
DEB_PACKAGES=(dpkg-dev file)

install_missing() { # install_missing [more packages...]
  local missing=() p
  for p in "${PACKAGES[@]}" "$@"; do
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
  # HY_WERROR=1 (as CI sets it) turns compiler warnings into errors.
  local werror=-DHY_WERROR=OFF
  [ "${HY_WERROR:-}" = 1 ] && werror=-DHY_WERROR=ON
  cmake -S . -B "$dir" -G Ninja "$werror" "$@"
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
  deb)
    install_missing "${DEB_PACKAGES[@]}"
    build build
    rm -f build/hearthyard_*.deb
    (cd build && cpack -G DEB)
    ;;
  *)
    echo "usage: $0 run|test|asan|deb" >&2
    exit 2
    ;;
esac
