#!/usr/bin/env bash
# The long run: arcade runs back to back in one headless process (autoplay, "play again" after each
# end) for HOURS of game time, then checks that memory stayed flat: the peak resident memory of the
# last game hour within 1 MB (1024 kB) of the first hour's, and no more pooled objects in the last
# hour than in the first.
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
out=$("$tavrel" --headless --mode arcade --autoplay --runs "$runs" 2>"$err") || {
  cat "$err" >&2
  echo "soak: tavrel failed" >&2
  exit 1
}
field() { grep -m1 "^$1: " | sed "s/^$1: //; s/ kB\$//" || true; }
seconds=$(echo "$out" | field "game seconds")
ended=$(echo "$out" | field "runs ended")
echo "soak: $ended runs, $seconds s of game time in $(( $(date +%s) - start )) s"
if [ "$ended" != "$runs" ]; then
  echo "soak: only $ended of $runs runs ended" >&2
  exit 1
fi
[ "$leaks_only" = "--leaks" ] && exit 0

first=$(field "resident peak first hour" <"$err")
last=$(field "resident peak last hour" <"$err")
pooled_first=$(field "pooled objects first hour" <"$err")
pooled_last=$(field "pooled objects last hour" <"$err")
echo "soak: resident peak first hour $first kB, last hour $last kB; pooled objects $pooled_first, then $pooled_last"
if [ -z "$first" ] || [ -z "$last" ]; then
  echo "soak: no memory figures (a run under two hours?)" >&2
  exit 1
fi
if [ $(( last - first )) -gt 1024 ]; then
  echo "soak: memory grew by $(( last - first )) kB between the first and the last hour" >&2
  exit 1
fi
if [ "$pooled_last" -gt "$pooled_first" ]; then
  echo "soak: the pools grew from $pooled_first to $pooled_last objects" >&2
  exit 1
fi
