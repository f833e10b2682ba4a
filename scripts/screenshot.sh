#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the README's pictures under Xvfb: docs/screenshot.png, the main window thirteen
# dots into the first pair; docs/code-lab.png, the code lab with one dot of a sent 8 flipped
# halfway to 6; and docs/channel.png, the noise window's chart after a run at p = 0.01.
set -euo pipefail
export LC_ALL=C.UTF-8 # xwininfo prints the Russian title only in a UTF-8 locale
root=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${TOCHKOMER_IN_XVFB:-}" ]; then
  "$root/scripts/install-deps.sh"
  cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
  cmake --build "$root/build" --target tochkomer >/dev/null
  TOCHKOMER_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0"
fi

"$root/build/app/tochkomer" 2>/dev/null &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  xwininfo -root -tree | grep -q '"Точкомер"' && break
  sleep 0.1
done
sleep 0.5
for _ in $(seq 13); do xdotool key space; done
sleep 0.5
import -window root -crop 646x364+260+111 +repage "$root/docs/screenshot.png"
echo "wrote docs/screenshot.png"

# With no window manager nothing gives the window the focus, and shortcuts need an active window.
xdotool windowfocus --sync "$(xwininfo -root -tree | grep '"Точкомер"' | awk '{print $1}')"
xdotool key ctrl+l
for _ in $(seq 100); do
  xwininfo -root -tree | grep -q '"Лаборатория кода — новый шрифт"' && break
  sleep 0.1
done
sleep 0.5
# From the code words on to the received word; its dot in row 3, column 5 is where 8 and 6 part.
xdotool key Tab Tab Tab Tab Tab Tab Down Down Right Right Right Right space
sleep 0.5
lab=$(xwininfo -root -tree | grep '"Лаборатория кода — новый шрифт"' | awk '{print $1}')
import -window "$lab" "$root/docs/code-lab.png"
echo "wrote docs/code-lab.png"

# The noise window from the main window's Ctrl+K: a run with the values it opens with, then its chart.
main=$(xwininfo -root -tree | grep '"Точкомер"' | awk '{print $1}')
xdotool windowfocus --sync "$main"
xdotool key ctrl+k
for _ in $(seq 100); do
  xwininfo -root -tree | grep -q '"Канал с шумом"' && break
  sleep 0.1
done
channel=$(xwininfo -root -tree | grep '"Канал с шумом"' | awk '{print $1}')
xdotool windowfocus --sync "$channel"
xdotool key alt+Cyrillic_ie # "Передать"
sleep 10
xdotool key alt+Cyrillic_ze # the chart's tab
sleep 1
import -window "$channel" "$root/docs/channel.png"
echo "wrote docs/channel.png"
