#!/usr/bin/env bash
# Turns the CSVs of `tavrel --simulate` in DIR (classic-*.csv and/or arcade-*.csv) into PNG plots in
# DIR: score-distribution.png, run-length.png, difficulty.png, score-over-time.png.
#
#   build/app/tavrel --simulate 1000 --mode classic --out docs/balance
#   build/app/tavrel --simulate 1000 --mode arcade --out docs/balance
#   scripts/balance-report.sh docs/balance
#
# Needs Debian's python3-matplotlib (scripts/install-deps.sh); Debian's own python3 is used, since a
# python3 earlier on PATH may not see Debian's packages.
set -euo pipefail
if [ $# -ne 1 ] || [ ! -d "$1" ]; then
  echo "usage: $0 DIR  (a folder written by tavrel --simulate)" >&2
  exit 2
fi
python=/usr/bin/python3
[ -x "$python" ] || python=python3
exec "$python" "$(dirname "$0")/balance_report.py" "$1"
