#!/usr/bin/env bash
# Orrimap's two developer commands:
#   scripts/dev.sh run    install what is missing, build, start Orrimap on the demo game
#   scripts/dev.sh test   install what is missing, build with sanitizers, run every test
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

packages=(build-essential cmake pkg-config qt6-base-dev libsodium-dev libgtest-dev libgmock-dev
          libbenchmark-dev xvfb xauth)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# ORRIMAP_JOBS limits the build and test jobs on a shared machine.
jobs="${ORRIMAP_JOBS:-$(nproc 2>/dev/null || echo 2)}"
# A compiler cache, when the machine has one, makes rebuilds after a checkout cheap.
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

case "${1:-}" in
  run)
    install_missing
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORRIMAP_TESTS=OFF "${launcher[@]}" >/dev/null
    cmake --build build/release -j "$jobs"
    exec "$here/scripts/run-demo.sh" "$here/build/release"
    ;;
  test)
    install_missing
    cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DORRIMAP_SANITIZE=ON -DORRIMAP_TESTS=ON "${launcher[@]}" >/dev/null
    cmake --build build/test -j "$jobs"
    export QT_QPA_PLATFORM=offscreen
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
    export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    cd build/test
    ctest --output-on-failure -j "$jobs" --timeout 600
    ;;
  *)
    echo "usage: scripts/dev.sh run|test" >&2
    exit 2
    ;;
esac
