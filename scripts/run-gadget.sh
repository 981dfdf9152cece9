#!/usr/bin/env bash
# Installs what is missing, builds Tavolen (host and Windows x86_64) and starts
# the gadget under Wine. With a working $DISPLAY it runs there until it is
# ended from its menu; otherwise it runs on a virtual display, writes a
# screenshot (gadget.png, or the path in $TAVOLEN_SCREENSHOT) and ends.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

tv_install
tv_build_host -DBUILD_TESTING=OFF
tv_build_x86_64 -DBUILD_TESTING=ON -DTAVOLEN_E2E=ON
cmake --build "$TV_BUILD/mingw-x86_64" --parallel "$TV_JOBS" --target tvprobe

gadget=$TV_BUILD/mingw-x86_64/Tavolen.exe
probe=$TV_BUILD/mingw-x86_64/tests/e2e/tvprobe.exe
harness=$TV_ROOT/tests/e2e/harness.py

if [[ -n "${DISPLAY:-}" ]] && xdpyinfo >/dev/null 2>&1; then
  # The gadget's settings and log live in its working directory.
  rundir=${TAVOLEN_RUN_DIR:-$TV_BUILD/gadget-run}
  prefix=${TAVOLEN_WINEPREFIX:-$TV_BUILD/gadget-wineprefix}
  mkdir -p "$rundir"
  [[ -d "$prefix" ]] || python3 "$harness" prefix "$prefix" >/dev/null
  tv_wine_env "$prefix"
  tv_say "Starting Tavolen on $DISPLAY (working directory $rundir)"
  cd "$rundir"
  exec "$(tv_wine)" "$gadget"
fi

shot=${TAVOLEN_SCREENSHOT:-$PWD/gadget.png}
tv_say "No usable display: starting Tavolen on a virtual display"
python3 "$harness" shot --gadget "$gadget" --probe "$probe" --out "$shot"
