#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a real window manager (run under scripts/with-xvfb.sh): a student opens the tasks with Ctrl+E, types
# a name and a variant, answers one task right and one wrong, skips the similar task that
# follows, and saves the results; the CSV holds each answer, the right one and the points.
source "$(dirname "$0")/lib.sh"
program=$1
passed=0
start_window_manager
map_keysyms Cyrillic_I Cyrillic_ve Cyrillic_a Cyrillic_en Cyrillic_o Cyrillic_te Cyrillic_ie

start_program "$program"
activate "$(wait_for_window "Точкомер")"
xdotool key ctrl+e
wait_active "Задания"
passed=$((passed + 1))

# The name box has the focus; Tab goes on to the variant, Return starts.
xdotool type --delay 40 "Иванова"
xdotool key Tab ctrl+a
xdotool type --delay 40 "17"
xdotool key Return
sleep 0.5
# Variant 17 begins with the pair 7 and 8, 14 dots apart: right. Return checks, Return goes on.
xdotool type --delay 40 "14"
xdotool key Return
sleep 0.3
xdotool key Return
sleep 0.3
# Then 7 and 9, 12 apart: 11 is wrong, and a similar task follows, which is skipped (Alt+Т).
xdotool type --delay 40 "11"
xdotool key Return
sleep 0.3
xdotool key Return
sleep 0.3
xdotool key alt+Cyrillic_te
sleep 0.3
running || fail "the program ended while tasks were answered$(printf '\n'; cat "$work/program.err")"
passed=$((passed + 1))

# "Сохранить результаты…" (Alt+Е) offers the student's name and variant as the file's name.
xdotool key alt+Cyrillic_ie
wait_active "Сохранить результаты"
results="$work/results.csv"
xdotool key ctrl+a
xdotool type --delay 20 "$results"
xdotool key Return
for _ in $(seq 50); do [ -f "$results" ] && break; sleep 0.1; done
[ -f "$results" ] || fail "no results were saved at $results"
passed=$((passed + 1))

head -c 3 "$results" | od -An -tx1 | grep -q 'ef bb bf' || fail "the CSV has no UTF-8 byte-order mark"
mapfile -t rows < <(tail -c +4 "$results")
[ "${#rows[@]}" -eq 5 ] || fail "expected a header, three tasks and a total; got ${#rows[@]} rows:$(printf '\n%s' "${rows[@]}")"
[[ "${rows[1]}" == '"Иванова",17,1,1,'*',"14","14",'*',2,2' ]] || fail "the first answer: ${rows[1]}"
[[ "${rows[2]}" == '"Иванова",17,2,1,'*',"11","12",'*',0,2' ]] || fail "the wrong answer: ${rows[2]}"
[[ "${rows[3]}" == '"Иванова",17,3,1,"Сколько точек различаются у цифр 0 и 1?'*',"пропущено","20",'*',0,2' ]] ||
  fail "the skipped similar task: ${rows[3]}"
[[ "${rows[4]}" == *'"Итого",,,'*',2,6' ]] || fail "the total: ${rows[4]}"
passed=$((passed + 1))

# Saved, the answers let the program end at once: "Выход" asks nothing.
activate "$(wait_for_window "Точкомер")"
xdotool key alt+Cyrillic_ve
for _ in $(seq 100); do running || break; sleep 0.1; done
running && fail "the program did not end after its answers were saved"
passed=$((passed + 1))

echo "$passed passed, 0 failed"
