#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The noise window on a 1024x600 screen under a window manager, for the README:
# docs/channel-1024x600.png, its results after a run with the values it opens with, and
# docs/channel-chart-1024x600.png, its chart on a logarithmic p axis; then three fonts side by
# side (the program's, the lab's, and a file's whose every dot is a class of its own):
# docs/channel-three-fonts-1024x600.png and docs/channel-three-fonts-chart-1024x600.png; and on a
# 1366x768 projector's screen, in the large look, the program's font: docs/channel-projector-1366x768.png.
set -euo pipefail
export LC_ALL=C.UTF-8 # xwininfo prints the Russian title only in a UTF-8 locale
root=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${TOCHKOMER_IN_XVFB:-}" ]; then
  "$root/scripts/install-deps.sh"
  cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
  cmake --build "$root/build" --target tochkomer tochkomer_channel >/dev/null
  TOCHKOMER_IN_XVFB=netbook "$root/scripts/with-xvfb.sh" -s "-screen 0 1024x600x24" "$0"
  TOCHKOMER_IN_XVFB=projector exec "$root/scripts/with-xvfb.sh" -s "-screen 0 1366x768x24" "$0"
fi

window() {
  for _ in $(seq 100); do
    xwininfo -root -tree | grep -q "\"$1" && break
    sleep 0.1
  done
  xwininfo -root -tree | grep "\"$1" | awk '{print $1}' | head -1
}

# The program's settings (the projector's look is remembered) kept apart from the user's.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
# A font whose every dot is a class of its own: no two dots lit in the same digits.
font_file=$XDG_CONFIG_HOME/spread.txt # xdotool types Latin letters only
python3 -c '
for digit in range(10):
    dots = ["1" if (((dot * 29 + 5) % 1022 + 1) >> digit) & 1 else "0" for dot in range(35)]
    print(f"{digit}: " + " ".join("".join(dots[row * 5:row * 5 + 5]) for row in range(7)))
' >"$font_file"

openbox >/dev/null 2>&1 &
wm=$!
"$root/build/app/tochkomer" 2>/dev/null &
pid=$!
trap 'kill $pid $wm 2>/dev/null || true; rm -rf "$XDG_CONFIG_HOME"' EXIT
main=$(window "Точкомер\"")
sleep 1
xdotool windowactivate --sync "$main"
xdotool key ctrl+k
channel=$(window "Канал с шумом\"")
sleep 1
xdotool windowactivate --sync "$channel"

# The lab's font beside the program's, sent from the lab ("Канал с шумом…").
send_lab_font() {
  xdotool windowactivate --sync "$main"
  xdotool key ctrl+l
  local lab
  lab=$(window "Лаборатория кода")
  sleep 1
  xdotool windowactivate --sync "$lab"
  xdotool windowfocus --sync "$lab"
  sleep 1
  xdotool key --window "$lab" alt+Cyrillic_ka
  sleep 1
  xdotool windowactivate --sync "$channel"
}

if [ "$TOCHKOMER_IN_XVFB" = projector ]; then
  # The whole screen, as a teacher would make it for the class.
  xdotool windowmove --sync "$channel" 0 0
  xdotool windowsize --sync "$channel" 1366 740
  xdotool key alt+Cyrillic_ze # the chart's tab
  sleep 0.5
  xdotool key alt+Cyrillic_e # "Крупно, для экрана в классе"
  xdotool key alt+Cyrillic_ie # "Передать"
  sleep 10
  import -window root "$root/docs/channel-projector-1366x768.png"
  echo "wrote docs/channel-projector-1366x768.png"
  exit
fi

xdotool key alt+Cyrillic_ie # "Передать"
sleep 10
import -window root "$root/docs/channel-1024x600.png"
echo "wrote docs/channel-1024x600.png"
# The chart's tab, then its logarithmic p axis.
xdotool key alt+Cyrillic_ze
sleep 0.5
xdotool key alt+Cyrillic_ka
sleep 1
import -window root "$root/docs/channel-chart-1024x600.png"
echo "wrote docs/channel-chart-1024x600.png"

# Three fonts: the lab's, and the file's, chosen in the window's file dialog.
send_lab_font
xdotool key alt+Cyrillic_yeru # "Выбрать файл…"
sleep 1
xdotool type --delay 20 "$font_file"
xdotool key Return
sleep 1
xdotool windowactivate --sync "$channel"
xdotool key alt+Cyrillic_ka # back to a linear p axis
xdotool key alt+Cyrillic_ie # "Передать"
sleep 10
xdotool key alt+Cyrillic_i # the results' tab
sleep 0.5
import -window root "$root/docs/channel-three-fonts-1024x600.png"
echo "wrote docs/channel-three-fonts-1024x600.png"
xdotool key alt+Cyrillic_ze
sleep 0.5
import -window root "$root/docs/channel-three-fonts-chart-1024x600.png"
echo "wrote docs/channel-three-fonts-chart-1024x600.png"
