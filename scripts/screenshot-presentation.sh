#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the README's pictures of the walk shown to a class, thirteen dots into the pair
# 0–1 and four more stepped from the shown window itself, full screen on a 1024×768 projector
# (docs/presentation-1024x768.png) and on a 1920×1080 one (docs/presentation-1920x1080.png).
set -euo pipefail
export LC_ALL=C.UTF-8 # xwininfo prints the Russian title only in a UTF-8 locale
root=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${TOCHKOMER_IN_XVFB:-}" ]; then
  "$root/scripts/install-deps.sh"
  cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
  cmake --build "$root/build" --target tochkomer >/dev/null
  for size in 1024x768 1920x1080; do
    TOCHKOMER_IN_XVFB=$size "$root/scripts/with-xvfb.sh" -s "-screen 0 ${size}x24" "$0"
  done
  exit 0
fi

"$root/build/app/tochkomer" 2>/dev/null &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  xwininfo -root -tree | grep -q '"Точкомер"' && break
  sleep 0.1
done
sleep 0.5
# With no window manager nothing gives the window the focus, and shortcuts need an active window.
xdotool windowfocus --sync "$(xwininfo -root -tree | grep '"Точкомер"' | awk '{print $1}')"
for _ in $(seq 13); do xdotool key space; done
xdotool key F5
sleep 1
for _ in $(seq 4); do xdotool key Right; done
sleep 0.5
import -window root "$root/docs/presentation-$TOCHKOMER_IN_XVFB.png"
echo "wrote docs/presentation-$TOCHKOMER_IN_XVFB.png"
