#!/usr/bin/env bash
# Runs `tavrel` in a real window on a virtual X display (Xvfb) with input sent through the X server
# (xdotool): a slicing drag across the play field, a resize of the window, F11 twice. Checks that the
# program drew frames into the window, wrote its last frame and summary, and quit cleanly; then
# replays the recorded window run headless and checks that it gives the same summary.
#
#   scripts/window-test.sh [path/to/tavrel]      (default: build/app/tavrel)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/app/tavrel}
out=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$out"
}
trap cleanup EXIT

# A free display number: the first without a lock file.
display=99
while [ -e "/tmp/.X${display}-lock" ]; do display=$((display + 1)); done
Xvfb ":${display}" -screen 0 1080x1920x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":${display}"
for _ in $(seq 50); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done

# Sound goes to a file: a virtual display has no audio device.
"$program" --mode classic --seconds 6 --seed 3 --screenshot "$out/window.png" --audio-out "$out/window.wav" \
  --record "$out/window.rec" >"$out/stdout.txt" 2>"$out/stderr.txt" &
game=$!

window=$(xdotool search --sync --onlyvisible --name '^Tavrel$' | head -n 1)
xdotool windowmove "$window" 0 0
sleep 1
# A fast drag across the middle of the field, as a player slices.
xdotool mousemove --window "$window" 100 700 mousedown 1
for x in 160 240 320 400 480 560 620; do
  xdotool mousemove --window "$window" "$x" $((700 - x / 4))
  sleep 0.02
done
xdotool mouseup 1
# The picture keeps its shape in a window of another shape; F11 goes fullscreen and back.
xdotool windowsize "$window" 900 1000
sleep 0.5
xdotool key F11
sleep 0.3
xdotool key F11

status=0
wait "$game" || status=$?
fail() {
  echo "window test: $1" >&2
  echo "--- stdout" >&2; cat "$out/stdout.txt" >&2
  echo "--- stderr" >&2; cat "$out/stderr.txt" >&2
  exit 1
}
[ "$status" -eq 0 ] || fail "tavrel exited with $status"
grep -q "running headless" "$out/stdout.txt" && fail "no window was opened"
grep -q "^stopped by: time limit$" "$out/stdout.txt" || fail "the run did not end at its time limit"
frames=$(sed -n 's/^frames: //p' "$out/stdout.txt")
[ "${frames:-0}" -ge 60 ] || fail "only ${frames:-0} frames in 6 seconds"
file "$out/window.png" | grep -q "PNG image data, 720 x 1280" || fail "no 720 x 1280 screenshot"
# A drawn frame compresses far less than a blank one (a one-colour 720 x 1280 PNG is a few KB).
[ "$(stat -c %s "$out/window.png")" -gt 50000 ] || fail "the screenshot looks blank"
[ -s "$out/window.wav" ] || fail "no sound written"
# The window run played again headless from its record: same frames, same summary, no divergence.
"$program" --replay "$out/window.rec" --headless >"$out/replay.txt" 2>"$out/replay.err" ||
  fail "the replay of the window run failed: $(cat "$out/replay.err")"
grep -v ' written to \| recorded to ' "$out/stdout.txt" | diff - "$out/replay.txt" >"$out/diff.txt" ||
  fail "the replay's summary differs: $(cat "$out/diff.txt")"
echo "window test: ${frames} frames in a window, screenshot, sound and record written, clean exit; the replay agrees"
