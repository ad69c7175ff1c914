#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, runs every test; then builds
# the tests again under AddressSanitizer + UndefinedBehaviorSanitizer and runs them once more.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
ctest_jobs=$(( jobs > 2 ? jobs : 2 ))

echo "== build (warnings as errors)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_WERROR=ON
cmake --build build -j "$jobs"
echo "== tests"
ctest --test-dir build --output-on-failure -j "$ctest_jobs" --timeout 300
echo "== the game in a window (virtual X display)"
bash scripts/window-test.sh build/app/tavrel
echo "== soak: a day of game time headless, memory flat"
bash scripts/soak.sh build/app/tavrel 24

echo "== build (AddressSanitizer + UndefinedBehaviorSanitizer)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANE_WERROR=ON -DORVANE_SANITIZE=ON \
      -DORVANE_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1"
cmake --build build-asan -j "$jobs"
echo "== tests (sanitized)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$ctest_jobs" --timeout 600
echo "== soak (sanitized): an hour of game time, nothing leaked"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  bash scripts/soak.sh build-asan/app/tavrel 1 --leaks
bash scripts/fuzz.sh --short
