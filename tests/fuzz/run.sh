#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset, clang) and runs each for a bounded time from a copy of
# its seed corpus, so that the corpus in the repository stays as it is. An input that breaks a
# target is kept in build/fuzz/artifacts/ and the run fails.
#
# Usage: tests/fuzz/run.sh [SECONDS] [TARGET...]   (default: 20 seconds each for art store script)
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-20}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(art store script)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]/#/fuzz_}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The targets' own scratch files go there too, so that a target that dies leaves none behind.
mkdir "$work/tmp"
export TMPDIR="$work/tmp"
artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"
for target in "${targets[@]}"; do
  cp -r "tests/fuzz/corpus/$target" "$work/$target"
  log="$work/$target.log"
  echo "fuzz_$target: ${seconds} s from $(ls "$work/$target" | wc -l) seed inputs"
  # Every seed runs whole first (the kept inputs of mended faults may be long); the fuzzing then
  # stays with inputs of up to 4 KiB, which keeps it fast.
  if ! "build/fuzz/tests/fuzz/fuzz_$target" -timeout=10 -rss_limit_mb=2048 "$work/$target"/* 2>"$log" ||
     ! "build/fuzz/tests/fuzz/fuzz_$target" -dict="tests/fuzz/$target.dict" -max_total_time="$seconds" -max_len=4096 \
       -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/$target-" "$work/$target" 2>"$log"; then
    tail -n 80 "$log"
    echo "fuzz_$target found a fault; the input is in $artifacts/ (or named above)" >&2
    exit 1
  fi
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  echo "fuzz_$target: $executions inputs run, coverage $coverage edges, corpus now $(ls "$work/$target" | wc -l) inputs"
done
