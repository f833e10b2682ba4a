# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests, which run on an X server of their own (scripts/with-xvfb.sh). Sourced, not run.
#
# The locale the tests were started in, for the program: scripts/test.sh runs them with none and
# under ru_RU.UTF-8, and the program runs in it.
program_lang=${LANG:-}
# The tests read window titles through X tools, which convert them to the locale's charset:
# they run in a UTF-8 locale of their own, whatever the tester's (C.UTF-8 is built into glibc).
export LC_ALL=C.UTF-8
unset LANGUAGE
set -euo pipefail

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
# No check may end the test without saying why.
trap 'status=$?; echo "FAIL: line $LINENO of $(basename "$0"): \"$BASH_COMMAND\" exited with $status" >&2; echo "0 passed, 1 failed"' ERR

# A check that fails inside "$(…)" (activate "$(wait_for_window …)") is in a subshell: what it
# printed would be taken for a value and the test would go on with it. It tells the test's own
# shell instead, which ends at once.
test_shell=$BASHPID
trap 'echo "0 passed, 1 failed"; exit 1' USR1
fail() {
  echo "FAIL: $*" >&2
  if [ "$BASHPID" != "$test_shell" ]; then
    kill -USR1 "$test_shell"
    exit 1
  fi
  echo "0 passed, 1 failed"
  exit 1
}

# Starts the program in the background in the test's locale (program_lang; with none, the POSIX
# locale, as on a machine with no locale set), with a home of the test's own: no settings of the
# tester's or of an earlier run.
start_program() {
  mkdir -p "$work/home"
  local locale=(LC_ALL=C)
  [ -n "$program_lang" ] && locale=(LANG="$program_lang")
  env -u LANG -u LANGUAGE -u LC_ALL -u XDG_CONFIG_HOME "${locale[@]}" HOME="$work/home" "$@" 2>"$work/program.err" &
  program_pid=$!
  pids+=("$program_pid")
}

running() { kill -0 "$program_pid" 2>/dev/null; }

# The id of the shown top-level window with this exact title, or nothing.
window_id() {
  local id
  for id in $(xwininfo -root -tree | grep -F "\"$1\": (" | awk '{print $1}'); do
    if [ "$(xwininfo -id "$id" | grep -c 'Map State: IsViewable')" -gt 0 ]; then
      echo "$id"
      return 0
    fi
  done
  return 0
}

# Waits up to thirty seconds (a sanitizer build, or a machine busy with other tests, starts
# slowly) for a window with this title to be shown; prints its id.
wait_for_window() {
  local id=""
  for _ in $(seq 300); do
    id=$(window_id "$1")
    [ -n "$id" ] && break
    if [ -n "${program_pid:-}" ] && ! running; then
      fail "the program ended before a window \"$1\" appeared$(printf '\n'; cat "$work/program.err")"
    fi
    sleep 0.1
  done
  [ -n "$id" ] || fail "no window \"$1\" appeared within 30 s$(printf '\n'; cat "$work/program.err")"
  echo "$id"
}

# Gives each named keysym (Cyrillic_ve, ...) a keycode of its own that the keymap leaves empty.
# Called before the program starts: xdotool would otherwise bind a keycode for each key it
# sends, and a program busy at that moment may read the key under the old binding.
map_keysyms() {
  local free
  mapfile -t free < <(xmodmap -pke | awk 'NF == 3 && $3 == "=" {print $2}')
  [ ${#free[@]} -ge $# ] || fail "the keymap has ${#free[@]} free keycodes, $# are needed"
  local i=0 keysym
  for keysym in "$@"; do
    xmodmap -e "keycode ${free[$i]} = $keysym"
    i=$((i + 1))
  done
}

# Starts openbox and waits until it manages the screen: a window shown while it is still starting
# may be left unmanaged, and then no request can make it the active one.
start_window_manager() {
  openbox --startup "touch $work/window-manager-ready" >"$work/openbox.err" 2>&1 &
  pids+=($!)
  for _ in $(seq 300); do
    [ -f "$work/window-manager-ready" ] && return 0
    sleep 0.1
  done
  fail "openbox did not start within 30 s$(printf '\n'; cat "$work/openbox.err")"
}

# Under a window manager: the active window's id, as 0x… .
active() { printf '0x%x' "$(xdotool getactivewindow 2>/dev/null || echo 0)"; }
# Clicks the middle of the window's title bar, above its client area, as a user whose window the
# manager left in the background would: a click there only focuses and raises.
click_title() {
  local x y width
  read -r x y width < <(xwininfo -id "$1" 2>/dev/null |
    awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} /Width:/ {w = $2} END {print x, y, w}')
  [ -n "$width" ] && [ "$y" -gt 10 ] && xdotool mousemove $((x + width / 2)) $((y - 8)) click 1 2>/dev/null || true
}
# Waits up to fifteen seconds until the manager has made the window with this id the active one,
# asking it again every tenth of a second and clicking the title bar every two seconds.
activate() {
  local try
  [[ $1 =~ ^(0x[0-9a-fA-F]+|[0-9]+)$ ]] || fail "activate: \"$1\" is not a window id"
  for try in $(seq 150); do
    xdotool windowactivate "$1" 2>/dev/null || true
    [ "$(active)" = "$(printf '0x%x' "$1")" ] && return 0
    [ $((try % 20)) -eq 0 ] && click_title "$1"
    sleep 0.1
  done
  fail "the window $1 ($(xdotool getwindowname "$1" 2>/dev/null || echo 'gone')) never became active; the active one is $(active) ($(xdotool getactivewindow getwindowname 2>/dev/null || echo 'none')); the shown windows:
$(xwininfo -root -children | grep -E '^ +0x' || true)
openbox said: $(cat "$work/openbox.err" 2>/dev/null || true)"
}
# Waits for the window with this exact title and makes it the active one (keys go there). A
# window manager may leave a new window unfocused when another had input a moment before, as a
# user would then click it.
wait_active() {
  local id
  # A window that never came ends the test with wait_for_window's reason, not an empty id.
  id=$(wait_for_window "$1") || { echo "$id"; exit 1; }
  activate "$id"
}

# In the file dialog with this title, once it is active: types the path over the offered name,
# presses Return and waits up to five seconds for the file to be written.
save_in_dialog() { # dialog title, path
  wait_active "$1"
  xdotool key ctrl+a
  xdotool type --delay 20 "$2"
  xdotool key Return
  for _ in $(seq 50); do [ -s "$2" ] && break; sleep 0.1; done
  [ -s "$2" ] || fail "nothing was saved at $2 from \"$1\""
}

# In the tasks window, its name box focused: Иванова takes variant 17 and answers as the tests
# expect. It begins with the pair 7 and 8, 14 dots apart: right (Return checks, Return goes on).
# Then 7 and 9, 12 apart: 11 is wrong, and a similar task follows, which is skipped (Alt+Т): the
# question's Return skips it, and the right answer stands until Return goes on.
answer_variant_17() {
  xdotool key ctrl+a
  xdotool type --delay 40 "Иванова"
  xdotool key Tab ctrl+a
  xdotool type --delay 40 "17"
  xdotool key Return
  sleep 0.5
  local answer
  for answer in 14 11; do
    xdotool type --delay 40 "$answer"
    xdotool key Return
    sleep 1.2
    xdotool key Return
    sleep 0.3
  done
  xdotool key alt+Cyrillic_te
  sleep 0.5
  xdotool key Return
  sleep 0.3
}
