#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a fixed time
# (FUZZ_SECONDS, default 60), all at once. New inputs go to a scratch folder;
# the seed corpora under fuzz/corpus stay as committed. A crash leaves its
# input in the fuzz build's artifacts folder and fails the run.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$TV_ROOT"
seconds=${FUZZ_SECONDS:-60}
out=$TV_BUILD/fuzz

"$TV_ROOT/scripts/install-deps.sh" --fuzz
CC=clang CXX=clang++ cmake -S . -B "$out" -G Ninja -DTAVOLEN_FUZZ=ON -DBUILD_TESTING=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$out" --parallel "$TV_JOBS"

artifacts=$out/artifacts
mkdir -p "$artifacts"
# Every fuzz/fuzz_*.cpp is a target (fuzz/CMakeLists.txt builds them all),
# so a target that was not built fails the run instead of going missing.
targets=()
for src in fuzz/fuzz_*.cpp; do
  target=${src#fuzz/fuzz_}
  targets+=("${target%.cpp}")
done
((${#targets[@]})) || { echo "fuzz: no targets under fuzz/"; exit 1; }
failed=0
pids=()
for target in "${targets[@]}"; do
  exe=$out/fuzz/fuzz_$target
  if [[ ! -x $exe ]]; then
    echo "fuzz_$target: FAILED, $exe was not built"
    failed=1
    continue
  fi
  scratch=$(mktemp -d)
  ( "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$artifacts/${target}-" "$scratch" "fuzz/corpus/$target" \
      >"$out/$target.log" 2>&1; rc=$?; rm -rf "$scratch"; exit $rc ) &
  pids+=("$!:$target")
done
for entry in "${pids[@]}"; do
  pid=${entry%%:*}; target=${entry#*:}
  if wait "$pid"; then
    echo "fuzz_$target: $(grep -E '^stat::number_of_executed_units' "$out/$target.log" | awk '{print $2}') runs, no crash"
  else
    echo "fuzz_$target: FAILED, see $out/$target.log"; tail -n 30 "$out/$target.log"; failed=1
  fi
done
exit $failed
