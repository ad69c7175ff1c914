#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (coverage + AddressSanitizer + UBSan) in build-fuzz/
# and runs each of them.
#   bash scripts/fuzz.sh --short     about 20 seconds per target (part of scripts/test.sh)
#   bash scripts/fuzz.sh [SECONDS]   SECONDS per target (default 600)
# Each target keeps its corpus in build-fuzz/corpus/<target>; a crash leaves its input in build-fuzz/
# and fails the script. A single allocation above 64 MB counts as a crash: inputs are at most 64 KB,
# so a reader that allocates that much has trusted a length it should not have.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=600
if [ "${1:-}" = "--short" ]; then
  seconds=20
elif [ -n "${1:-}" ]; then
  seconds=$1
fi

build=build-fuzz
mkdir -p "$build"
CC=clang CXX=clang++ cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > "$build/configure.log" 2>&1 ||
  { cat "$build/configure.log"; exit 1; }
targets=(pref_file_fuzz encoded_array_fuzz translation_response_fuzz sequence_file_fuzz)
cmake --build "$build" --target "${targets[@]}" -j "$(nproc)"

for target in "${targets[@]}"; do
  echo "== fuzz $target (${seconds}s)"
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  # Seed inputs (fuzz/seeds/<target>/) and a dictionary (fuzz/<target>.dict) when a target has them.
  if [ -d "fuzz/seeds/$target" ]; then cp -n fuzz/seeds/"$target"/* "$corpus"/ 2>/dev/null || true; fi
  dict=()
  if [ -f "fuzz/$target.dict" ]; then dict=(-dict="fuzz/$target.dict"); fi
  status=0
  ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/$target" -max_total_time="$seconds" -max_len=65536 -malloc_limit_mb=64 -rss_limit_mb=2048 \
    -artifact_prefix="$build/$target-" -print_final_stats=1 "${dict[@]}" "$corpus" > "$build/$target.log" 2>&1 || status=$?
  tail -n 25 "$build/$target.log"
  if [ "$status" -ne 0 ]; then
    echo "fuzz target $target failed (status $status); the input is in $build/$target-*"
    exit "$status"
  fi
done
