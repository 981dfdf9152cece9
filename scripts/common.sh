# Shared by run-gadget.sh and test.sh: where things are and how to build them.
# shellcheck shell=bash

TV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TV_BUILD=${TAVOLEN_BUILD_ROOT:-$TV_ROOT/build}
TV_JOBS=${TAVOLEN_JOBS:-$(nproc 2>/dev/null || echo 2)}
TV_BUILD_TYPE=${TAVOLEN_BUILD_TYPE:-Release}

tv_say() { printf '\n== %s\n' "$*"; }

tv_install() {
  tv_say "Installing what is missing"
  "$TV_ROOT/scripts/install-deps.sh"
}

# tv_build NAME [cmake options...]: configures and builds $TV_BUILD/NAME with Ninja.
tv_build() {
  local name=$1
  shift
  tv_say "Building $name"
  cmake -S "$TV_ROOT" -B "$TV_BUILD/$name" -G Ninja -DCMAKE_BUILD_TYPE="$TV_BUILD_TYPE" "$@"
  cmake --build "$TV_BUILD/$name" --parallel "$TV_JOBS"
}

tv_build_host() { tv_build host "$@"; }
tv_build_x86_64() {
  tv_build mingw-x86_64 -DCMAKE_TOOLCHAIN_FILE="$TV_ROOT/cmake/mingw-w64-x86_64.cmake" "$@"
}
tv_build_i686() {
  tv_build mingw-i686 -DCMAKE_TOOLCHAIN_FILE="$TV_ROOT/cmake/mingw-w64-i686.cmake" "$@"
}

# Wine settings shared by everything the scripts run under Wine.
tv_wine_env() {
  export WINEPREFIX=$1
  export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  # Code page 932 needs LC_ALL with a generated locale; LANG alone gives 1252.
  export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
}

tv_wine() {
  local w
  for w in wine64 /usr/lib/wine/wine64 wine; do
    if command -v "$w" >/dev/null 2>&1; then echo "$w"; return; fi
  done
  echo wine
}
