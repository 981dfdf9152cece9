#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   host:          logic, unit and scenario tests (warnings are errors), the
#                  same tests under ASan and UBSan, clang-tidy
#   MinGW x86_64 and i686: Tavolen.exe, the Windows-side tests and the
#                  end-to-end tests under Wine and Xvfb, both architectures
#                  side by side; tests that passed only on their second run
#                  are named on a FLAKY: line
#   host benchmark of the tick, libFuzzer targets, the release zip (built
#   twice, in two build roots, to show it is the same bytes)
# Exits non-zero when a build or any test fails.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

status=0
tv_install

# tv_flaky_summary LOG: names the tests of a ctest run (with --repeat
# until-pass) that failed once and then passed, so a retry never hides.
tv_flaky_summary() {
  local flaky
  flaky=$(awk '
    match($0, /Test +#[0-9]+: [^ ]+ /) {
      split(substr($0, RSTART, RLENGTH), f, " "); name = f[3]
      passed = ($0 ~ /\.\.\.+ +Passed +[0-9.]+ sec/)
      if (!passed) failed[name] = 1
      last[name] = passed
    }
    END { for (n in failed) if (last[n]) print n }' "$1" | sort | paste -sd ' ' -)
  if [[ -n $flaky ]]; then
    echo "FLAKY: $flaky (failed, then passed on the second run)"
  else
    echo "No Wine test needed a second run"
  fi
}

# A golden check run with this set rewrites its file instead of comparing.
unset TV_UPDATE_GOLDENS

tv_build_host -DBUILD_TESTING=ON
tv_say "Host tests"
ctest --test-dir "$TV_BUILD/host" --output-on-failure --no-tests=error -j "$TV_JOBS" || status=1

# The same tests again with AddressSanitizer and UndefinedBehaviorSanitizer:
# the first finding ends its test with a report.
tv_build host-asan -DBUILD_TESTING=ON -DTAVOLEN_SANITIZE=ON
tv_say "Host tests (AddressSanitizer, UndefinedBehaviorSanitizer)"
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_string_checks=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir "$TV_BUILD/host-asan" --output-on-failure --no-tests=error -j "$TV_JOBS" || status=1

tv_say "clang-tidy (logic and fake)"
# The host build's compile commands come from GCC; clang does not know all of
# its warning options.
mapfile -t tidy_sources < <(cd "$TV_ROOT" && git ls-files --full-name \
  'src/core/*.cpp' 'src/display/*.cpp' 'src/log/*.cpp' 'src/settings/*.cpp' 'src/shell/*.cpp' \
  'src/ui/*.cpp' 'src/resources/*.cpp' 'src/app/*.cpp' 'src/platform/*.cpp' 'src/platform/fake/*.cpp' | sed "s|^|$TV_ROOT/|")
run-clang-tidy -quiet -j "$TV_JOBS" -p "$TV_BUILD/host" -extra-arg=-Wno-unknown-warning-option \
  "${tidy_sources[@]}" >"$TV_BUILD/host/clang-tidy.log" 2>&1 || {
  status=1
  sed 's/\x1b\[[0-9;]*m//g' "$TV_BUILD/host/clang-tidy.log" | grep -E 'error:|warning:' | grep -v 'warnings generated' || true
  echo "clang-tidy: FAILED, see $TV_BUILD/host/clang-tidy.log"
}

# tv_wine_tests NAME FIRST_DISPLAY: runs every test of the MinGW build NAME.
# The Windows-side tests run in a fresh copy of the prepared prefix on a
# virtual display; each end-to-end test makes its own prefix and display.
# Real X input under Wine can lose a race on a loaded machine, so a failed
# test gets one more run; a fault in the program fails both. The output
# goes to NAME/wine-tests.log.
# ctest counts a skipped test as passed; here every test must run, so a skip
# (an end-to-end script with one skipped test is one) fails the run.
tv_wine_tests() {
  local dir=$TV_BUILD/$1 first_display=$2 rc=0
  (
    tv_wine_env "$dir/wineprefix"
    trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
    xvfb-run -n "$first_display" -a -s "-screen 0 1024x768x24 -nolisten tcp" \
      ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$TV_JOBS" --repeat until-pass:2
  ) >"$dir/wine-tests.log" 2>&1 || rc=1
  if grep -q -- '\*\*\*Skipped' "$dir/wine-tests.log"; then
    echo "FAILED: skipped tests: $(grep -- '\*\*\*Skipped' "$dir/wine-tests.log" |
      sed -E 's/.*Test +#[0-9]+: ([^ ]+) .*/\1/' | sort -u | paste -sd ' ' -)" >>"$dir/wine-tests.log"
    rc=1
  fi
  return "$rc"
}

# The Wine tests run against the flags of the exes that ship (MinSizeRel).
# The x86_64 test build can also act as Windows 7 (e2e.win7.*, win32.win7.unit).
TV_BUILD_TYPE=${TAVOLEN_BUILD_TYPE:-MinSizeRel} tv_build_x86_64 -DBUILD_TESTING=ON -DTAVOLEN_E2E=ON -DTAVOLEN_WIN7_APIS=ON
TV_BUILD_TYPE=${TAVOLEN_BUILD_TYPE:-MinSizeRel} tv_build_i686 -DBUILD_TESTING=ON -DTAVOLEN_E2E=ON

tv_say "clang-tidy (Win32 layer)"
# From the x86_64 build's compile commands, as MinGW's GCC compiles it. clang
# 14 finds MinGW's C headers but not GCC's C++ headers (it cannot read a
# version folder named like 12-posix), so it gets the C++ folders from the
# compiler itself; clang's own headers stay in place of GCC's.
# performance-no-int-to-ptr is off here only: the system hands pointers over in
# integers (LPARAM, WPARAM, window longs, a control's id as its HMENU, a system
# colour as a brush), and the program's handles are integers above this layer.
tidy_cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$TV_BUILD/mingw-x86_64/CMakeCache.txt")
tidy_args=(-extra-arg=--target=x86_64-w64-mingw32 -extra-arg=-Wno-unknown-warning-option)
while read -r dir; do tidy_args+=("-extra-arg=-isystem$dir"); done < <("$tidy_cxx" -E -v -x c++ /dev/null 2>&1 |
  sed -n '/^#include <\.\.\.> search starts here:/,/^End of search list/p' | grep '/include/c++' | sed 's/^ *//')
mapfile -t tidy_sources < <(cd "$TV_ROOT" && git ls-files --full-name 'src/platform/win32/*.cpp' 'src/app/WinMain.cpp' | sed "s|^|$TV_ROOT/|")
run-clang-tidy -quiet -j "$TV_JOBS" -p "$TV_BUILD/mingw-x86_64" -checks=-performance-no-int-to-ptr "${tidy_args[@]}" \
  "${tidy_sources[@]}" >"$TV_BUILD/mingw-x86_64/clang-tidy.log" 2>&1 || {
  status=1
  sed 's/\x1b\[[0-9;]*m//g' "$TV_BUILD/mingw-x86_64/clang-tidy.log" | grep -E 'error:|warning:' | grep -v 'warnings generated' || true
  echo "clang-tidy: FAILED, see $TV_BUILD/mingw-x86_64/clang-tidy.log"
}

tv_say "Windows-side and end-to-end tests (Wine, x86_64 and i686 side by side)"
# One after the other: the first call makes the shared cached prefix.
for arch in x86_64 i686; do
  python3 "$TV_ROOT/tests/e2e/harness.py" prefix "$TV_BUILD/mingw-$arch/wineprefix" >/dev/null
done
# Different first display numbers, so the two runs never take the same free one.
tv_wine_tests mingw-x86_64 99 &
pid_x86_64=$!
tv_wine_tests mingw-i686 150 &
pid_i686=$!
wait "$pid_x86_64" || status=1
wait "$pid_i686" || status=1
for arch in x86_64 i686; do
  tv_say "Wine tests, $arch"
  cat "$TV_BUILD/mingw-$arch/wine-tests.log"
  tv_flaky_summary "$TV_BUILD/mingw-$arch/wine-tests.log"
done

tv_say "Idle tick benchmark (allocations)"
# Google Benchmark comes with the dependencies, so a missing benchmark is a
# broken build; an idle tick that allocates fails the run.
bench=$TV_BUILD/host/bench/tavolen_bench
if [[ ! -x $bench ]]; then
  echo "FAIL: $bench was not built (is libbenchmark-dev installed?)"
  status=1
elif ! "$bench" --benchmark_min_time=0.05; then
  echo "FAIL: the tick benchmark missed a goal"
  status=1
fi

tv_say "Fuzz targets (${FUZZ_SECONDS:-60} s each, side by side)"
bash "$TV_ROOT/scripts/fuzz.sh" || status=1

tv_say "Release folder and zip"
bash "$TV_ROOT/scripts/package.sh" || status=1

# --- Release check: header bits, SHA256SUMS, a second build gives the same bytes ---
tv_say "Release check (a second package build in another root)"
bash "$TV_ROOT/scripts/check-release.sh" || status=1
# --- end of the release check ---

if ((status)); then
  tv_say "FAILED: see the test output above"
else
  tv_say "All builds and tests passed"
fi
exit "$status"
