#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a real window manager (run under scripts/with-xvfb.sh): a student opens the tasks with Ctrl+E, types
# a name and a variant, answers one task right and one wrong, skips the similar task that
# follows, and saves the results; the CSV holds each answer, the right one and the points.
source "$(dirname "$0")/lib.sh"
program=$1
passed=0
start_window_manager
map_keysyms Cyrillic_I Cyrillic_ve Cyrillic_a Cyrillic_en Cyrillic_o Cyrillic_te Cyrillic_ie Cyrillic_es Cyrillic_i Cyrillic_che

start_program "$program"
activate "$(wait_for_window "Точкомер")"
xdotool key ctrl+e
wait_active "Задания"
passed=$((passed + 1))

# The name box has the focus; Tab goes on to the variant, Return starts.
answer_variant_17
running || fail "the program ended while tasks were answered$(printf '\n'; cat "$work/program.err")"
passed=$((passed + 1))

# "Сохранить результаты…" (Alt+Е) offers the student's name and variant as the file's name.
xdotool key alt+Cyrillic_ie
results="$work/results.csv"
save_in_dialog "Сохранить результаты" "$results"
passed=$((passed + 1))

head -c 3 "$results" | od -An -tx1 | grep -q 'ef bb bf' || fail "the CSV has no UTF-8 byte-order mark"
mapfile -t rows < <(tail -c +4 "$results")
[ "${#rows[@]}" -eq 5 ] || fail "expected a header, three tasks and a total; got ${#rows[@]} rows:$(printf '\n%s' "${rows[@]}")"
[[ "${rows[1]}" == '"Иванова",17,1,1,'*',"14","14",'*',2,2,2' ]] || fail "the first answer: ${rows[1]}"
[[ "${rows[2]}" == '"Иванова",17,2,1,'*',"11","12",'*',0,2,2' ]] || fail "the wrong answer: ${rows[2]}"
[[ "${rows[3]}" == '"Иванова",17,3,1,"Сколько точек различаются у цифр 0 и 1?'*',"пропущено","20",'*',0,2,2' ]] ||
  fail "the skipped similar task: ${rows[3]}"
[[ "${rows[4]}" == *'"Итого",,,'*',2,6,2' ]] || fail "the total: ${rows[4]}"
passed=$((passed + 1))

# Saved, the answers let the program end at once: "Выход" asks nothing.
activate "$(wait_for_window "Точкомер")"
xdotool key alt+Cyrillic_ve
for _ in $(seq 100); do running || break; sleep 0.1; done
running && fail "the program did not end after its answers were saved"
passed=$((passed + 1))

# The class's results: this file, a second student's copy with a wrong answer's points raised by
# hand, and a file cut in half, opened from the teacher's command line and checked again.
sed -e 's/"Иванова"/"Петрова"/' -e '3s/,0,2,2$/,2,2,2/' "$results" >"$work/petrova.csv"
grep -q '"Петрова",17,2,1,.*,2,2,2' "$work/petrova.csv" || fail "the test could not edit the copy's points"
head -c 300 "$results" >"$work/cut.csv"
start_program "$program" --teacher "$results" "$work/petrova.csv" "$work/cut.csv"
wait_active "Итоги класса"
passed=$((passed + 1))

# Saves through the window's button (Alt+letter) and its file dialog.
save_as() { # letter, dialog title, path
  xdotool key "alt+$1"
  save_in_dialog "$2" "$3"
  wait_active "Итоги класса"
}
save_as Cyrillic_es "Сохранить таблицу класса" "$work/class.csv"
mapfile -t rows < <(tail -c +4 "$work/class.csv")
[ "${#rows[@]}" -eq 4 ] || fail "expected a header, two students and the cut file; got:$(printf '\n%s' "${rows[@]}")"
[[ "${rows[1]}" == '"Иванова",17,3,2,6,33,'*',нет,"вариант есть у другого ученика",'* ]] || fail "Иванова's row: ${rows[1]}"
# The raised points are marked, and the re-check's 2 of 6 counted, not the file's 4.
[[ "${rows[2]}" == '"Петрова",17,3,2,6,33,'*',да,"вариант есть у другого ученика","petrova.csv"' ]] ||
  fail "Петрова's row: ${rows[2]}"
# The file not read is a row too, with its reason.
[[ "${rows[3]}" == ',,,,,,,,,"не прочитан: '*'","cut.csv"' ]] || fail "the cut file's row: ${rows[3]}"
passed=$((passed + 1))

save_as Cyrillic_i "Сохранить итоги по видам заданий" "$work/kinds.csv"
grep -q '^"Расстояние между двумя цифрами",2,0,2,2$' "$work/kinds.csv" || fail "by kind: $(cat "$work/kinds.csv")"
passed=$((passed + 1))

save_as Cyrillic_che "Сохранить отчёт" "$work/report.pdf"
report=$(pdftotext -enc UTF-8 "$work/report.pdf" - | sed 's/\xc2\xa0/ /g' | tr '\n' ' ')
[[ "$report" == *"cut.csv"*"оборван"* || "$report" == *"cut.csv"*"нет строки «Итого»"* ]] ||
  fail "the report does not name the damaged file and its fault: $report"
[[ "$report" == *"2 ученика"* ]] || fail "the report's summary: $report"
passed=$((passed + 1))

activate "$(wait_for_window "Точкомер")"
xdotool key alt+Cyrillic_ve
for _ in $(seq 100); do running || break; sleep 0.1; done
running && fail "the program did not end with the class's results open"
passed=$((passed + 1))

echo "$passed passed, 0 failed"
