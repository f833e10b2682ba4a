#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Started where there is no display (or a display that does not answer), the program says so
# in one line and exits with status 1: no toolkit abort, no core dump.
set -uo pipefail
program=$1
passed=0
failed=0

for display in "" ":97"; do
  if [ -z "$display" ]; then what="DISPLAY not set"; else what="DISPLAY=$display, nothing there"; fi
  output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${display:+DISPLAY=$display} \
           $([ -z "$display" ] && echo "-u DISPLAY") "$program" 2>&1)
  status=$?
  lines=$(printf '%s\n' "$output" | grep -c .)
  if [ "$status" -eq 1 ] && [ "$lines" -eq 1 ] && [[ "$output" == "tochkomer: cannot open a display"*"xvfb-run"* ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL ($what): exit status $status, output:"
    printf '%s\n' "$output"
  fi
done
# The command line is read before any display is asked for: its errors say what is wrong and
# exit with status 2.
check_line() { # expected status, expected text, arguments...
  local want=$1 says=$2 output status
  shift 2
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@" 2>&1)
  status=$?
  if [ "$status" -eq "$want" ] && [[ "$output" == *"$says"* ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL (tochkomer $*): exit status $status, output:"
    printf '%s\n' "$output"
  fi
}
check_line 0 "RESULTS.csv" --help
check_line 2 "a font file or results files, not both" "класс/a.csv" "шрифт.txt"
check_line 2 "one font file at most" "a.txt" "b.txt"
check_line 2 "unknown option -x" -x "a.CSV"
# Results files are the teacher's: the student's program names the way to them and opens nothing.
check_line 2 "opened in the teacher's program: tochkomer --teacher RESULTS.csv" "класс/a.csv"
check_line 0 "--teacher" --help

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
