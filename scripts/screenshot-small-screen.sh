#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The noise window on a 1024x600 screen under a window manager, for the README:
# docs/channel-1024x600.png, its results after a run with the values it opens with, and
# docs/channel-chart-1024x600.png, its chart on a logarithmic p axis.
set -euo pipefail
export LC_ALL=C.UTF-8 # xwininfo prints the Russian title only in a UTF-8 locale
root=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${TOCHKOMER_IN_XVFB:-}" ]; then
  "$root/scripts/install-deps.sh"
  cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
  cmake --build "$root/build" --target tochkomer tochkomer_channel >/dev/null
  TOCHKOMER_IN_XVFB=1 exec "$root/scripts/with-xvfb.sh" -s "-screen 0 1024x600x24" "$0"
fi

window() {
  for _ in $(seq 100); do
    xwininfo -root -tree | grep -q "\"$1\"" && break
    sleep 0.1
  done
  xwininfo -root -tree | grep "\"$1\"" | awk '{print $1}' | head -1
}

openbox >/dev/null 2>&1 &
wm=$!
"$root/build/app/tochkomer" 2>/dev/null &
pid=$!
trap 'kill $pid $wm 2>/dev/null || true' EXIT
main=$(window "Точкомер")
sleep 1
xdotool windowactivate --sync "$main"
xdotool key ctrl+k
channel=$(window "Канал с шумом")
sleep 1
xdotool windowactivate --sync "$channel"
xdotool key alt+Cyrillic_ie # "Передать"
sleep 10
import -window root "$root/docs/channel-1024x600.png"
echo "wrote docs/channel-1024x600.png"
# The chart's tab (where the window manager puts it on this screen), then its logarithmic p axis.
xdotool mousemove 395 44 click 1
sleep 0.5
xdotool key alt+Cyrillic_ka
sleep 1
import -window root "$root/docs/channel-chart-1024x600.png"
echo "wrote docs/channel-chart-1024x600.png"
