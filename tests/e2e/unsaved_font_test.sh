#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a real window manager (run under scripts/with-xvfb.sh): "tochkomer FILE" opens the code lab with the
# font in FILE, or with the message Open gives; an edited font is not lost when the program
# ends: "Выход" asks, Cancel keeps the program running, "Не сохранять" ends it, "Сохранить"
# writes the file first.
source "$(dirname "$0")/lib.sh"
program=$1
passed=0
start_window_manager
map_keysyms Cyrillic_ve Cyrillic_en

gone() { # title
  for _ in $(seq 100); do [ -z "$(window_id "$1")" ] && return 0; sleep 0.1; done
  fail "the window \"$1\" stayed open"
}
ends() { # what: the program ends within ten seconds, with status 0
  for _ in $(seq 100); do running || break; sleep 0.1; done
  running && fail "$1: the program is still running"
  local status=0
  wait "$program_pid" || status=$?
  [ "$status" -eq 0 ] || fail "$1: the program exited with $status"
  passed=$((passed + 1))
}

# The program's font with the 7's top left dot dark: a file as the lab writes it.
font="$work/семёрка.txt"
cat >"$font" <<'FONT'
# Шрифт цифр 5×7
0: 01110 10001 10001 10001 10001 10001 01110
1: 00100 01100 00100 00100 00100 00100 01110
2: 01110 10001 00001 00010 00100 01000 11111
3: 11111 00010 00100 00010 00001 10001 01110
4: 00010 00110 01010 10010 11111 00010 00010
5: 11111 10000 11110 00001 00001 10001 01110
6: 00110 01000 10000 11110 10001 10001 01110
7: 01111 00001 00010 00100 01000 01000 01000
8: 01110 10001 10001 01110 10001 10001 01110
9: 01110 10001 10001 01111 00001 00010 01100
FONT
original=$(cat "$font")

# A file that is no font: the lab opens with the message Open gives, and the program goes on.
printf 'not a font\n' >"$work/плохой.txt"
start_program "$program" "$work/плохой.txt"
wait_for_window "Лаборатория кода — шрифт программы" >/dev/null
for _ in $(seq 100); do
  [ "$(xwininfo -root -tree | grep -c '"Лаборатория кода — шрифт программы"')" -ge 2 ] && break
  sleep 0.1
done
[ "$(xwininfo -root -tree | grep -c '"Лаборатория кода — шрифт программы"')" -ge 2 ] ||
  fail "no message about the file that is no font"
passed=$((passed + 1))
# The message is modal over the lab and has its title; a manager asked to activate the lab may
# hand the keyboard to the message instead. The message, made last, is tried first.
message_active=""
for _ in $(seq 150); do
  for id in $(xwininfo -root -tree | grep -F '"Лаборатория кода — шрифт программы": (' | awk '{print $1}' |
              while read -r hex; do echo "$((hex)) $hex"; done | sort -rn | awk '{print $2}'); do
    xdotool windowactivate "$id" 2>/dev/null || true
    [ "$(active)" = "$(printf '0x%x' "$id")" ] && message_active=yes && break 2
  done
  sleep 0.1
done
[ -n "$message_active" ] || fail "neither the message nor the lab ever became active"
xdotool key Return
for _ in $(seq 100); do
  [ "$(xwininfo -root -tree | grep -c '"Лаборатория кода — шрифт программы"')" -eq 1 ] && break
  sleep 0.1
done
running || fail "the program ended after a file that is no font"
passed=$((passed + 1))
main=$(wait_for_window "Точкомер")
activate "$main"
xdotool key alt+Cyrillic_ve # "Выход": nothing is unsaved, so it simply ends
ends "Выход with nothing unsaved"

# The font file opens in the lab, named in its title.
start_program "$program" "$font"
lab=$(wait_for_window "Лаборатория кода — семёрка.txt")
main=$(wait_for_window "Точкомер")
passed=$((passed + 1))

# One dot flipped: the title marks the font as changed.
activate "$lab"
xdotool key space # the code words have the focus, their cursor on the 0's top left dot
wait_for_window "Лаборатория кода — семёрка.txt*" >/dev/null
passed=$((passed + 1))

# "Выход" asks; Escape is Cancel, and the program goes on with the edit.
activate "$main"
xdotool key alt+Cyrillic_ve
wait_active "Лаборатория кода — семёрка.txt"
xdotool key Escape
gone "Лаборатория кода — семёрка.txt"
running || fail "Cancel ended the program"
[ -n "$(window_id "Лаборатория кода — семёрка.txt*")" ] || fail "after Cancel the edit is gone"
passed=$((passed + 1))

# Asked again, "Не сохранять" (Alt+Н) ends the program and leaves the file as it was.
activate "$main"
xdotool key alt+Cyrillic_ve
wait_active "Лаборатория кода — семёрка.txt"
xdotool key alt+Cyrillic_en
ends "Не сохранять"
[ "$(cat "$font")" = "$original" ] || fail "the file changed though the edit was not to be saved"
passed=$((passed + 1))

# Once more, now "Сохранить" (Enter: the default): the file is written, then the program ends.
start_program "$program" "$font"
lab=$(wait_for_window "Лаборатория кода — семёрка.txt")
main=$(wait_for_window "Точкомер")
activate "$lab"
xdotool key space
wait_for_window "Лаборатория кода — семёрка.txt*" >/dev/null
activate "$main"
xdotool key alt+Cyrillic_ve
wait_active "Лаборатория кода — семёрка.txt"
xdotool key Return
ends "Сохранить"
grep -q '^0: 11110 10001' "$font" || fail "the saved file does not hold the edit: $(grep '^0:' "$font")"
passed=$((passed + 1))

echo "$passed passed, 0 failed"
