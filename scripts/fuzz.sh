#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a fixed time
# (FUZZ_SECONDS, default 60), all at once. New inputs go to a scratch folder;
# the seed corpora under fuzz/corpus stay as committed. A crash leaves its
# input in build/fuzz/artifacts and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}

bash scripts/install-deps.sh --fuzz
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DTAVOLEN_FUZZ=ON -DBUILD_TESTING=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/fuzz --parallel

artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"
pids=()
for target in bmp ini log value; do
  exe=build/fuzz/fuzz/fuzz_$target
  [[ -x $exe ]] || continue
  scratch=$(mktemp -d)
  ( "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$artifacts/${target}-" "$scratch" "fuzz/corpus/$target" \
      >"build/fuzz/$target.log" 2>&1; rc=$?; rm -rf "$scratch"; exit $rc ) &
  pids+=("$!:$target")
done
failed=0
for entry in "${pids[@]}"; do
  pid=${entry%%:*}; target=${entry#*:}
  if wait "$pid"; then
    echo "fuzz_$target: $(grep -E '^stat::number_of_executed_units' "build/fuzz/$target.log" | awk '{print $2}') runs, no crash"
  else
    echo "fuzz_$target: FAILED, see build/fuzz/$target.log"; tail -n 30 "build/fuzz/$target.log"; failed=1
  fi
done
exit $failed
