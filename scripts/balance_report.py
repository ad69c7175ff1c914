"""Plots of `tavrel --simulate` CSVs; run through scripts/balance-report.sh DIR."""

import csv
import os
import sys

import matplotlib

matplotlib.use("Agg")  # files only, no display
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

MODES = ("classic", "arcade")
COLOURS = {"classic": "tab:brown", "arcade": "tab:orange"}


def read(path):
    with open(path, newline="") as f:
        return list(csv.DictReader(f))


def load(folder):
    data = {}
    for mode in MODES:
        runs_path = os.path.join(folder, mode + "-runs.csv")
        seconds_path = os.path.join(folder, mode + "-seconds.csv")
        if os.path.exists(runs_path) and os.path.exists(seconds_path):
            data[mode] = (read(runs_path), read(seconds_path))
    return data


def column(rows, name):
    return np.array([float(r[name]) for r in rows])


def by_second(seconds, name):
    """{second: values of `name` over the runs still playing at that second}"""
    out = {}
    for r in seconds:
        out.setdefault(int(r["second"]), []).append(float(r[name]))
    return dict(sorted(out.items()))


def histograms(data, name, xlabel, title, path):
    fig, axes = plt.subplots(1, len(data), figsize=(6 * len(data), 4), squeeze=False)
    for ax, (mode, (runs, _)) in zip(axes[0], data.items()):
        values = column(runs, name)
        ax.hist(values, bins=40, color=COLOURS[mode])
        ax.axvline(np.median(values), color="black", linestyle="--", label=f"median {np.median(values):.0f}")
        ax.set_title(f"{mode}: {len(values)} runs")
        ax.set_xlabel(xlabel)
        ax.set_ylabel("runs")
        ax.legend()
    fig.suptitle(title)
    fig.tight_layout()
    fig.savefig(path, dpi=90)
    plt.close(fig)


def difficulty(data, path):
    names = [("wave_size", "wave size bound"), ("bomb_probability", "bomb probability"),
             ("bomb_limit", "bomb limit"), ("items_in_air", "items in the air")]
    fig, axes = plt.subplots(len(names), 1, figsize=(9, 10), sharex=True)
    for ax, (name, label) in zip(axes, names):
        for mode, (_, seconds) in data.items():
            series = by_second(seconds, name)
            t = np.array(list(series))
            mean = np.array([np.mean(v) for v in series.values()])
            ax.plot(t, mean, color=COLOURS[mode], label=f"{mode} (mean of the runs still playing)")
        ax.set_ylabel(label)
        ax.grid(alpha=0.3)
    axes[0].legend()
    axes[-1].set_xlabel("game seconds since the scene loaded")
    fig.suptitle("Difficulty over game time")
    fig.tight_layout()
    fig.savefig(path, dpi=90)
    plt.close(fig)


def score_over_time(data, path):
    fig, ax = plt.subplots(figsize=(9, 5))
    for mode, (_, seconds) in data.items():
        series = by_second(seconds, "score")
        t = np.array(list(series))
        q = np.array([np.percentile(v, [25, 50, 75]) for v in series.values()])
        ax.fill_between(t, q[:, 0], q[:, 2], color=COLOURS[mode], alpha=0.3, label=f"{mode}: quartiles")
        ax.plot(t, q[:, 1], color=COLOURS[mode], label=f"{mode}: median")
    ax.set_xlabel("game seconds since the scene loaded")
    ax.set_ylabel("score (runs still playing)")
    ax.grid(alpha=0.3)
    ax.legend()
    ax.set_title("Score over game time")
    fig.tight_layout()
    fig.savefig(path, dpi=90)
    plt.close(fig)


def main(folder):
    data = load(folder)
    if not data:
        print(f"balance-report: no <mode>-runs.csv with its <mode>-seconds.csv in {folder}", file=sys.stderr)
        return 2
    histograms(data, "score", "score", "Score distribution", os.path.join(folder, "score-distribution.png"))
    histograms(data, "game_seconds", "game seconds", "Run length", os.path.join(folder, "run-length.png"))
    difficulty(data, os.path.join(folder, "difficulty.png"))
    score_over_time(data, os.path.join(folder, "score-over-time.png"))
    for mode, (runs, _) in data.items():
        s, g = column(runs, "score"), column(runs, "game_seconds")
        ends = {}
        for r in runs:
            ends[r["ended"]] = ends.get(r["ended"], 0) + 1
        print(f"{mode}: {len(runs)} runs, score median {np.median(s):.0f} (quartiles {np.percentile(s, 25):.0f}"
              f"-{np.percentile(s, 75):.0f}, max {s.max():.0f}), length median {np.median(g):.1f} s, ended {ends}")
    print(f"plots written to {folder}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
