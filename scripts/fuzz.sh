#!/bin/bash
# Builds the fuzz targets with clang and libFuzzer into build-fuzz and runs each for a bounded time,
# starting from its committed corpus; fails when a target finds a crash, a hang or a failed check.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]      (default 20)
# Inputs found to fail are left in build-fuzz/findings/<target>/; copy them into fuzz/corpus/<target>/
# once fixed, so that the replay tests keep them fixed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
build=$root/build-fuzz

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DVELBRIN_FUZZ=ON \
  -DVELBRIN_WERROR=OFF -DVELBRIN_TESTS=OFF -DVELBRIN_BENCH=OFF
cmake --build "$build" --target velbrin_fuzzers

# The inputs a target writes go to a scratch folder, never into the committed corpus; temporary
# files go to memory, since the savers sync every file they write.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=/dev/shm
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0
export UBSAN_OPTIONS=print_stacktrace=1

failed=()
for corpus in "$root"/fuzz/corpus/*/; do
  target=$(basename "$corpus")
  findings=$build/findings/$target
  mkdir -p "$scratch/$target" "$findings"
  # Only the final figures are shown; the whole log of a target that fails.
  log=$scratch/$target.log
  if "$build/fuzz/bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=4096 -print_final_stats=1 -artifact_prefix="$findings/" "$scratch/$target" "$corpus" >"$log" 2>&1; then
    echo "== $target, $seconds s: $(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') runs, nothing found"
  else
    echo "== $target, $seconds s: FAILED" >&2
    tail -n 60 "$log" >&2
    failed+=("$target")
  fi
done

if ((${#failed[@]})); then
  echo "fuzzing found failures in: ${failed[*]} (inputs in $build/findings/)" >&2
  exit 1
fi
echo "fuzzing found nothing"
