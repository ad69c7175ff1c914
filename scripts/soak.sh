#!/usr/bin/env bash
# The long run: arcade runs back to back in one headless process (autoplay, "play again" after each
# end) for HOURS of game time, then checks that memory stayed flat: the peak resident memory of the
# last whole game hour within 1 MB (1024 kB) of the first hour's, and that the pools stayed bounded: the
# peak count of scene objects (pooled instances included) in the last game hour no more than 5 % above
# the first hour's.
#
#   scripts/soak.sh build/app/tavrel 24                 # a day of game time, about a minute
#   scripts/soak.sh build-asan/app/tavrel 2 --leaks     # under the sanitizers: leaks and misuse only
#
# With --leaks the memory figures are not compared (the sanitizer's quarantine grows by design); the
# run must end cleanly, which under LeakSanitizer means nothing leaked.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 TAVREL HOURS [--leaks]" >&2
  exit 2
fi
tavrel=$1
hours=$2
leaks_only=${3:-}
# An arcade run lasts a little over 60 s of game time, so this many of them pass HOURS.
runs=$(( hours * 60 ))
err=$(mktemp)
trap 'rm -f "$err"' EXIT

start=$(date +%s)
out=$("$tavrel" --headless --mode arcade --autoplay --runs "$runs" --stats 2>"$err") || {
  cat "$err" >&2
  echo "soak: tavrel failed" >&2
  exit 1
}
field() { grep -m1 "^$1: " | sed "s/^$1: //; s/ kB\$//" || true; }
seconds=$(echo "$out" | field "game seconds")
ended=$(echo "$out" | field "runs played")
echo "soak: $ended runs, $seconds s of game time in $(( $(date +%s) - start )) s"
if [ "$ended" != "$runs" ]; then
  echo "soak: only $ended of $runs runs were played" >&2
  exit 1
fi
[ "$leaks_only" = "--leaks" ] && exit 0

# "resident memory peak: first game hour 37.3 MB, game hour 24 48.5 MB (+11364 kB)"
peaks=$(grep -m1 "^resident memory peak: first game hour" "$err" || true)
echo "soak: $peaks"
growth=$(echo "$peaks" | sed -n 's/.*(\([+-][0-9]*\) kB)$/\1/p')
if [ -z "$growth" ]; then
  echo "soak: no hourly memory figures (a run under two game hours?)" >&2
  exit 1
fi
if [ "${growth#+}" -gt 1024 ]; then
  echo "soak: memory grew by ${growth#+} kB between the first and the last game hour" >&2
  exit 1
fi

# "scene objects peak: first game hour 370, game hour 24 370"
objects=$(grep -m1 "^scene objects peak: first game hour" "$err" || true)
echo "soak: $objects"
first_objects=$(echo "$objects" | sed -n 's/.*first game hour \([0-9]*\),.*/\1/p')
last_objects=$(echo "$objects" | sed -n 's/.* \([0-9]*\)$/\1/p')
if [ -z "$first_objects" ] || [ -z "$last_objects" ]; then
  echo "soak: no hourly object counts" >&2
  exit 1
fi
if [ $(( last_objects * 100 )) -gt $(( first_objects * 105 )) ]; then
  echo "soak: scene objects grew from $first_objects to $last_objects between the first and the last game hour" >&2
  exit 1
fi
