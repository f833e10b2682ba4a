#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the README's pictures under Xvfb: docs/screenshot.png, the main window thirteen
# dots into the first pair; docs/code-lab.png, the code lab with one dot of a sent 8 flipped
# halfway to 6; docs/channel.png, the noise window's chart after a run at p = 0.01;
# docs/exercises.png, a task of marking differing dots answered with one dot missed and one too
# many; and docs/cards.png, the first page of thirty cards saved as PDF.
set -euo pipefail
export LC_ALL=C.UTF-8 # xwininfo prints the Russian title only in a UTF-8 locale
root=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${TOCHKOMER_IN_XVFB:-}" ]; then
  "$root/scripts/install-deps.sh"
  cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
  cmake --build "$root/build" --target tochkomer >/dev/null
  TOCHKOMER_IN_XVFB=1 exec "$root/scripts/with-xvfb.sh" "$0"
fi

# Waits up to ten seconds for a window with this exact title; prints its id.
window() {
  for _ in $(seq 100); do
    xwininfo -root -tree | grep -q "\"$1\"" && break
    sleep 0.1
  done
  xwininfo -root -tree | grep "\"$1\"" | awk '{print $1}' | head -1
}

"$root/build/app/tochkomer" --teacher 2>/dev/null & # the teacher's program: the cards are its
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window "Точкомер" >/dev/null
sleep 0.5
for _ in $(seq 13); do xdotool key space; done
sleep 0.5
import -window root -crop 646x364+260+111 +repage "$root/docs/screenshot.png"
echo "wrote docs/screenshot.png"

# With no window manager nothing gives the window the focus, and shortcuts need an active window.
xdotool windowfocus --sync "$(xwininfo -root -tree | grep '"Точкомер"' | awk '{print $1}')"
xdotool key ctrl+l
window "Лаборатория кода — шрифт программы" >/dev/null
sleep 0.5
# From the code words on to the received word; its dot in row 3, column 5 is where 8 and 6 part.
xdotool key Tab Tab Tab Tab Tab Tab Down Down Right Right Right Right space
sleep 0.5
lab=$(xwininfo -root -tree | grep '"Лаборатория кода — шрифт программы"' | awk '{print $1}')
import -window "$lab" "$root/docs/code-lab.png"
echo "wrote docs/code-lab.png"

# The noise window from the main window's Ctrl+K: a run with the values it opens with, then its chart.
main=$(xwininfo -root -tree | grep '"Точкомер"' | awk '{print $1}')
xdotool windowfocus --sync "$main"
xdotool key ctrl+k
window "Канал с шумом" >/dev/null
channel=$(xwininfo -root -tree | grep '"Канал с шумом"' | awk '{print $1}')
xdotool windowfocus --sync "$channel"
xdotool key alt+Cyrillic_ie # "Передать"
sleep 10
xdotool key alt+Cyrillic_ze # the chart's tab
sleep 1
import -window "$channel" "$root/docs/channel.png"
echo "wrote docs/channel.png"

# The tasks: variant 42 from level 2, the differing dots of 6 and 7 marked with one missed and
# one too many, then checked.
xdotool windowfocus --sync "$main"
xdotool key ctrl+e
window "Задания" >/dev/null
tasks=$(xwininfo -root -tree | grep '"Задания"' | awk '{print $1}')
xdotool windowfocus --sync "$tasks"
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 40 "Иванова Анна"
xdotool key Tab ctrl+a
xdotool type --delay 40 "42"
xdotool key alt+Cyrillic_er Down alt+Cyrillic_en # level 2, "Начать"
sleep 0.5
# The grid's cursor starts on dot 1; the arrows take it to each dot to mark, and Space marks it.
# 6 and 7 differ at 1, 5, 6, 11, 15-21, 26 and 32-35; 26 is missed, and 13 marked too.
cursor=1
for dot in 1 5 6 11 13 15 16 17 18 19 20 21 32 33 34 35; do
  while [ $(((cursor - 1) / 5)) -lt $(((dot - 1) / 5)) ]; do xdotool key Down; cursor=$((cursor + 5)); done
  while [ $(((cursor - 1) % 5)) -lt $(((dot - 1) % 5)) ]; do xdotool key Right; cursor=$((cursor + 1)); done
  while [ $(((cursor - 1) % 5)) -gt $(((dot - 1) % 5)) ]; do xdotool key Left; cursor=$((cursor - 1)); done
  xdotool key space
done
xdotool key Return
sleep 0.5
import -window "$tasks" "$root/docs/exercises.png"
echo "wrote docs/exercises.png"

# Thirty cards from variant 1, saved as PDF through "Печать карточек…", the first page drawn.
cards=$(mktemp -d)
xdotool key alt+Cyrillic_ka
sleep 1
xdotool key alt+Cyrillic_es # "Сохранить в PDF…"
sleep 1
xdotool key ctrl+a
xdotool type --delay 20 "$cards/cards.pdf"
xdotool key Return
for _ in $(seq 100); do [ -s "$cards/cards.pdf" ] && break; sleep 0.1; done
pdftoppm -r 60 -f 1 -l 1 -png -singlefile "$cards/cards.pdf" "$root/docs/cards"
rm -rf "$cards"
echo "wrote docs/cards.png"
