#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window. Extra arguments go to the game
# (see `build/app/tavrel --help`, for example: --mode arcade, or --headless --mode classic --autoplay).
#
# Where there is no display it says so and plays a short headless demonstration instead: a 30-second
# autoplay run of classic mode, its last frame written to tavrel-demo.png, and the run's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target tavrel
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display available (DISPLAY and WAYLAND_DISPLAY are not set): playing a short headless demonstration."
  exec ./build/app/tavrel --headless --mode classic --autoplay --seconds 30 --seed 1 --screenshot tavrel-demo.png
fi
exec ./build/app/tavrel "$@"
