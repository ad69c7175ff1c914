#!/usr/bin/env bash
# Balancing report: simulates N autoplay runs of each mode (seeds 1..N, default 1000) unless DIR
# already holds them, and turns the CSVs into plots (Debian's python3 with python3-matplotlib, which
# scripts/install-deps.sh installs):
#   DIR/<mode>/runs.csv, DIR/<mode>/difficulty.csv    from `tavrel --simulate N --mode <mode> --out DIR/<mode>`
#   DIR/scores.png        score distribution per mode
#   DIR/lengths.png       run-length distribution per mode
#   DIR/difficulty.png    bomb probability, bomb limit and items in the air over game time
#   DIR/score-time.png    score over game time: median and quartile band per mode
#
#   scripts/balance-report.sh docs/balance 1000
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:?usage: scripts/balance-report.sh DIR [RUNS]}
runs=${2:-1000}
program=${TAVREL:-build/app/tavrel}
for mode in classic arcade; do
  if [ ! -s "$dir/$mode/runs.csv" ]; then
    "$program" --simulate "$runs" --mode "$mode" --out "$dir/$mode"
  fi
done
/usr/bin/python3 - "$dir" <<'PY'
import csv, statistics, sys
import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt

folder = sys.argv[1]
modes = ["classic", "arcade"]
colours = {"classic": "#8a5a2b", "arcade": "#d2691e"}
runs = {m: list(csv.DictReader(open(f"{folder}/{m}/runs.csv"))) for m in modes}
seconds = {m: list(csv.DictReader(open(f"{folder}/{m}/difficulty.csv"))) for m in modes}

def save(fig, name):
    fig.tight_layout()
    fig.savefig(f"{folder}/{name}", dpi=100)
    plt.close(fig)

fig, axes = plt.subplots(1, 2, figsize=(10, 4))
for ax, m in zip(axes, modes):
    scores = [int(r["score"]) for r in runs[m]]
    ax.hist(scores, bins=40, color=colours[m])
    ax.set_title(f"{m}: final score of {len(scores)} runs (median {statistics.median(scores):.0f})")
    ax.set_xlabel("score"); ax.set_ylabel("runs")
save(fig, "scores.png")

fig, axes = plt.subplots(1, 2, figsize=(10, 4))
for ax, m in zip(axes, modes):
    lengths = [float(r["game_seconds"]) for r in runs[m]]
    ax.hist(lengths, bins=40, color=colours[m])
    ends = {}
    for r in runs[m]: ends[r["ended"]] = ends.get(r["ended"], 0) + 1
    ax.set_title(f"{m}: run length (" + ", ".join(f"{k}: {v}" for k, v in sorted(ends.items())) + ")", fontsize=9)
    ax.set_xlabel("game seconds"); ax.set_ylabel("runs")
save(fig, "lengths.png")

def by_second(rows, column):
    table = {}
    for r in rows: table.setdefault(int(r["second"]), []).append(float(r[column]))
    xs = sorted(table)
    return xs, [table[x] for x in xs]

fig, axes = plt.subplots(1, 3, figsize=(14, 4))
for m in modes:
    for ax, column, label in zip(axes, ["bomb_probability", "bomb_limit", "items_in_air"],
                                 ["bomb probability per item", "bombs allowed per wave", "items in the air"]):
        xs, values = by_second(seconds[m], column)
        ax.plot(xs, [statistics.mean(v) for v in values], label=m, color=colours[m])
        ax.set_title(label + " (mean over runs)"); ax.set_xlabel("game second")
for ax in axes: ax.legend()
save(fig, "difficulty.png")

fig, ax = plt.subplots(figsize=(8, 4))
for m in modes:
    xs, values = by_second(seconds[m], "score")
    quart = [statistics.quantiles(v, n=4) if len(v) > 1 else [v[0]] * 3 for v in values]
    ax.fill_between(xs, [q[0] for q in quart], [q[2] for q in quart], color=colours[m], alpha=0.25)
    ax.plot(xs, [q[1] for q in quart], color=colours[m], label=f"{m} (median, quartiles shaded)")
ax.set_xlabel("game second"); ax.set_ylabel("score"); ax.legend(); ax.set_title("score over game time")
save(fig, "score-time.png")
print(f"Plots written to {folder}: scores.png, lengths.png, difficulty.png, score-time.png")
PY
