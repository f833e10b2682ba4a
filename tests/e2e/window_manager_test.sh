#!/usr/bin/env bash
# Under a real window manager (run under xvfb-run), the main window's frame stands at
# 260, 111 with an outer size of 646x364, frame included.
set -euo pipefail
program=$1
work=$(mktemp -d)

# The window manager starts after the window is up and adopts it, as a desktop that is still
# starting would: the frame appears only after the window was shown.
"$program" 2>"$work/program.err" &
pid=$!
for _ in $(seq 50); do xwininfo -root -tree | grep -q '"Точкомер"' && break; sleep 0.1; done
openbox >"$work/openbox.err" 2>&1 &
wm=$!
trap 'kill $wm $pid 2>/dev/null || true; rm -rf "$work"' EXIT

outer=""
for _ in $(seq 50); do
  id=$(xwininfo -root -tree | grep '"Точкомер"' | awk '{print $1}' | head -1 || true)
  extents=$([ -n "$id" ] && xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9, ]*$' | tr -d ' ' || true)
  if [ -n "$extents" ]; then
    IFS=, read -r left right top bottom <<<"$extents"
    info=$(xwininfo -id "$id")
    x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    w=$(awk '/Width:/ {print $NF}' <<<"$info")
    h=$(awk '/Height:/ {print $NF}' <<<"$info")
    outer="$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))"
    [ "$outer" = "646x364+260+111" ] && break
  fi
  sleep 0.1
done
if [ "$outer" != "646x364+260+111" ]; then
  echo "FAIL: the framed window is ${outer:-not framed}, expected 646x364+260+111"
  cat "$work/program.err" "$work/openbox.err"
  echo "0 passed, 1 failed"
  exit 1
fi
echo "1 passed, 0 failed"
