#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program in an X window (run under scripts/with-xvfb.sh) in the POSIX locale, checks its
# titles and the board's pixels on a screenshot, steps with the keyboard, checks again, and
# leaves through the Exit button.
source "$(dirname "$0")/lib.sh"
program=$1

start_program "$program"
pid=$program_pid
main=$(wait_for_window "Точкомер")
geometry=$(xwininfo -id "$main" | awk '/-geometry/ {print $2}')
[ "$geometry" = "646x364+260+111" ] || fail "main window at $geometry, expected 646x364+260+111"

shoot() { import -window root "$work/shot.png"; }
# The colour of a pixel of the client area, as six hex digits.
pixel() { convert "$work/shot.png" -format "%[hex:p{$((260 + $1)),$((client_top + $2))}]" info: | cut -c1-6 | tr a-f A-F; }

# The client area starts under the menu bar: find the panel's top edge (client y 77), grey,
# below the window's top; repaint may lag the mapping a little, so try for a while.
client_top=""
for _ in $(seq 50); do
  shoot
  edge=$(convert "$work/shot.png" -crop 1x200+360+111 txt:- | grep -m1 -i '#A0A0A4' | cut -d, -f2 | cut -d: -f1 || true)
  if [ -n "$edge" ]; then client_top=$((111 + edge - 77)); break; fi
  sleep 0.1
done
[ -n "$client_top" ] || fail "no board on the screen"
echo "client area starts at y $client_top"

expect() { # x y colour what
  local got; got=$(pixel "$1" "$2")
  [ "$got" = "$3" ] || fail "$4: pixel ($1, $2) is $got, expected $3"
}
expect 53 85 800080 "the 0 in the row of digits"
expect 43 162 FFFFFF "dot 1 of the first digit before a step"
expect 100 162 FFFFFF "dot 1 of the second digit before a step"
expect 33 100 A0A0A4 "the panel's left edge"

xdotool key space # the ">" button has the focus
for _ in $(seq 50); do
  shoot
  [ "$(pixel 43 162)" = "0000FF" ] && break
  sleep 0.1
done
expect 43 162 0000FF "dot 1 of the first digit after one step"
expect 100 162 0000FF "dot 1 of the second digit after one step"
expect 157 162 FFFFFF "dot 1 of the difference matrix"

# The About window's Russian title, set from a program running in the POSIX locale.
xdotool key Tab Tab Tab space # to "О программе" and press it
about=$(wait_for_window "О программе")
xdotool key Return # "Ок" has the focus
for _ in $(seq 50); do [ -z "$(window_id "О программе")" ] && break; sleep 0.1; done
[ -z "$(window_id "О программе")" ] || fail "Ок did not close the About window"

# Xvfb's keymap is the Latin layout: Alt and the J key, where the Cyrillic О lies, open it too.
xdotool windowfocus --sync "$main"
xdotool key alt+j
wait_for_window "О программе" >/dev/null
xdotool key Return
for _ in $(seq 50); do [ -z "$(window_id "О программе")" ] && break; sleep 0.1; done
[ -z "$(window_id "О программе")" ] || fail "Ок did not close the About window opened by Alt+J"

# The code lab comes up on Ctrl+L, drawn: the dot of the 0's top row in the words, purple.
xdotool key ctrl+l
lab=$(wait_for_window "Лаборатория кода — шрифт программы")
lab_at=$(xwininfo -id "$lab" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}')
purple() { import -window "$lab" "$work/lab.png"; convert "$work/lab.png" -crop 400x150+0+0 +repage txt:- | grep -ci '#800080' || true; }
for _ in $(seq 50); do [ "$(purple)" -gt 0 ] && break; sleep 0.1; done
[ "$(purple)" -gt 0 ] || fail "the lab at $lab_at shows no purple dots"

xdotool windowfocus --sync "$main"
xdotool key Tab space # on to "Выход" and press it
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the Exit button did not end the program"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program exited with $status"
echo "1 passed, 0 failed"
