#!/usr/bin/env bash
# The long run: 24 hours of game time of arcade autoplay, run after run in one process (1320 runs of
# 65.5 s), and the check that memory stays flat: the peak resident memory of the last whole game
# hour within 1 MB of the first. Then a few runs of the sanitized build under LeakSanitizer.
#
#   scripts/soak.sh [HOURS]      (default 24; the build and build-asan folders of scripts/test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
hours=${1:-24}
runs=$(( (hours * 3600 + 64) / 65 ))
err=$(mktemp)
trap 'rm -f "$err"' EXIT
build/app/tavrel --headless --mode arcade --autoplay --runs "$runs" --stats --seed 1 >/dev/null 2>"$err"
cat "$err"
growth=$(sed -n 's/^resident memory peak: .*(\([+-][0-9]*\) kB)$/\1/p' "$err")
[ -n "$growth" ] || { echo "soak: no hourly memory figures" >&2; exit 1; }
if [ "${growth#+}" -gt 1024 ] || [ "${growth#+}" -lt -1024 ]; then
  echo "soak: resident memory grew by ${growth} kB from the first game hour to the last (limit 1024 kB)" >&2
  exit 1
fi
if [ -x build-asan/app/tavrel ]; then
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 build-asan/app/tavrel --headless --mode arcade --autoplay --runs 5 \
    --seed 1 >/dev/null
fi
echo "soak: ${hours} game hours, memory flat (${growth} kB), no leak"
