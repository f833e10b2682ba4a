#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a real window manager (run under scripts/with-xvfb.sh): both windows' frames stand where they
# were designed, outer size included; closing the About window, the final message and a
# restore from minimised hand the activation back; after the walk Space presses nothing.
source "$(dirname "$0")/lib.sh"
program=$1
passed=0

# The window manager starts after the window is up and adopts it, as a desktop that is still
# starting would: the frame appears only after the window was shown.
start_program "$program"
main=$(wait_for_window "Точкомер")
start_window_manager

# The outer rectangle of a framed window, as WxH+X+Y; empty until the manager has framed it.
framed() {
  local extents info
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9, ]*$' | tr -d ' ' || true)
  [ -n "$extents" ] || return 0
  IFS=, read -r left right top bottom <<<"$extents"
  info=$(xwininfo -id "$1")
  x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  w=$(awk '/Width:/ {print $NF}' <<<"$info")
  h=$(awk '/Height:/ {print $NF}' <<<"$info")
  echo "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))"
}
expect_frame() { # id expected what
  local outer=""
  for _ in $(seq 100); do
    outer=$(framed "$1")
    [ "$outer" = "$2" ] && break
    sleep 0.1
  done
  [ "$outer" = "$2" ] || fail "$3 is framed at ${outer:-nothing}, expected $2$(printf '\n'; cat "$work/openbox.err")"
  passed=$((passed + 1))
}
expect_active() { # id what
  for _ in $(seq 100); do [ "$(active)" = "$(printf '0x%x' "$1")" ] && break; sleep 0.1; done
  [ "$(active)" = "$(printf '0x%x' "$1")" ] || fail "$2: the active window is $(active), expected $1"
  passed=$((passed + 1))
}
wait_gone() { # title
  for _ in $(seq 100); do [ -z "$(window_id "$1")" ] && return 0; sleep 0.1; done
  fail "the window \"$1\" stayed open"
}

expect_frame "$main" "646x364+260+111" "the main window"

# A desktop shell ties the window to its menu entry (and its icon) by the window's class.
entry="$(dirname "$0")/../../packaging/org.tochkomer.Tochkomer.desktop"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wm_class" ] || fail "the desktop entry names no StartupWMClass"
xprop -id "$main" WM_CLASS | grep -q "\"$wm_class\"\$" ||
  fail "the window's class is $(xprop -id "$main" WM_CLASS), the entry's StartupWMClass $wm_class"
passed=$((passed + 1))
# Keys go to the active window: wait until the manager has made it so.
for _ in $(seq 50); do
  xdotool windowactivate "$main" 2>/dev/null || true
  [ "$(active)" = "$(printf '0x%x' "$main")" ] && break
  sleep 0.1
done
expect_active "$main" "the main window, once adopted"
xdotool key Tab Tab Tab space # "О программе"
about=$(wait_for_window "О программе")
expect_frame "$about" "374x284+413+182" "the About window"
expect_active "$about" "the About window as it opens"

xdotool key Return # "Ок"
wait_gone "О программе"
expect_active "$main" "after Ок"

xdotool key space # the focus is still on "О программе"
about=$(wait_for_window "О программе")
expect_active "$about" "the About window opened again"
xdotool windowminimize --sync "$main"
wait_gone "О программе"
xdotool windowactivate "$main" # restored, as from the taskbar
wait_for_window "О программе" >/dev/null
expect_active "$about" "after a restore from minimised, the window active before"

# The manager offers to minimise the About window alone; the whole program goes down instead.
xdotool windowminimize "$about"
for _ in $(seq 100); do [ -z "$(window_id "Точкомер")" ] && break; sleep 0.1; done
[ -z "$(window_id "Точкомер")" ] || fail "minimising the About window left the main window up"
passed=$((passed + 1))
xdotool windowactivate "$main"
wait_for_window "О программе" >/dev/null
expect_active "$about" "after the program came back, the About window as it was"

xdotool key Return # "Ок"
wait_gone "О программе"
expect_active "$main" "after Ок once more"

xdotool key shift+Tab # back to ">>>"
for _ in $(seq 9); do xdotool key space; sleep 0.05; done
wait_for_window "tochkomer" >/dev/null
xdotool key Return # the final message's OK, captioned with the program file's name
wait_gone "tochkomer"
expect_active "$main" "after the final message"

crop=$(xwininfo -id "$main" | awk '/-geometry/ {print $2}')
import -window root -crop "$crop" +repage "$work/before.png"
xdotool key space
sleep 0.5
[ -z "$(window_id "О программе")" ] || fail "Space after the walk opened the About window"
import -window root -crop "$crop" +repage "$work/after.png"
changed=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
[ "$changed" = "0" ] || fail "Space after the walk changed $changed pixels of the main window"
passed=$((passed + 1))
kill -0 "$program_pid" 2>/dev/null || fail "the program is gone"

echo "$passed passed, 0 failed"
