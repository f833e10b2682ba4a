#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a real window manager (run under scripts/with-xvfb.sh), the same lesson twice: with no
# locale, and under LANG=ru_RU.UTF-8, where the C library writes a decimal comma. Each time a
# student answers and saves, the noise window saves its figures, and the class window reads the
# results back. The figures are the same to the byte, each results file keeps its columns, and
# the class reads the same points and the file's own times in both.
# locale_test.sh PROGRAM LOCALE_FOLDER (the build's ru_RU.UTF-8, used where the system lacks it)
source "$(dirname "$0")/lib.sh"
program=$1
export LOCPATH=$2
passed=0
start_window_manager
map_keysyms Cyrillic_I Cyrillic_ve Cyrillic_a Cyrillic_en Cyrillic_o Cyrillic_ie Cyrillic_te Cyrillic_che Cyrillic_es

# Whether every row of the figures after the header has its exact rate, the last field.
complete() {
  tail -c +4 "$1" | python3 -c 'import csv, sys; rows = list(csv.reader(sys.stdin))[1:]; sys.exit(not rows or any(not r[-1] for r in rows))'
}

stop_program() {
  kill "$program_pid" 2>/dev/null || true
  for _ in $(seq 100); do running || break; sleep 0.1; done
}

lesson() { # name of the run, LANG for the program ("" for none)
  local run=$1
  program_lang=$2
  start_program "$program"
  wait_active "Точкомер"
  xdotool key ctrl+e
  wait_active "Задания"
  # The second run's box offers the name the first one typed: answer_variant_17 types over it.
  answer_variant_17
  xdotool key alt+Cyrillic_ie
  save_in_dialog "Сохранить результаты" "$work/results-$run.csv"

  wait_active "Точкомер"
  xdotool key ctrl+k
  wait_active "Канал с шумом"
  xdotool key alt+Cyrillic_ie
  # Saving is offered once the run has ended; the exact rates may come a little later, on a
  # thread of their own, so the figures are saved again until every row has its rate.
  local try figures
  for try in $(seq 30); do
    figures="$work/figures-$run-$try.csv"
    for _ in $(seq 120); do
      xdotool key alt+Cyrillic_che
      sleep 0.5
      [ -n "$(window_id "Сохранить числа")" ] && break
    done
    save_in_dialog "Сохранить числа" "$figures"
    wait_active "Канал с шумом"
    complete "$figures" && break
    sleep 1
  done
  complete "$figures" || fail "$run: the figures never had every exact rate"
  cp "$figures" "$work/figures-$run.csv"
  stop_program

  start_program "$program" --teacher "$work/results-$run.csv"
  wait_active "Итоги класса"
  xdotool key alt+Cyrillic_es
  save_in_dialog "Сохранить таблицу класса" "$work/class-$run.csv"
  stop_program
  passed=$((passed + 1))
}

lesson none ""
lesson russian ru_RU.UTF-8
grep -q ',' "$work/figures-none.csv" || fail "the figures are empty"

# The figures: the same run, the same bytes, whatever the locale.
cmp -s "$work/figures-none.csv" "$work/figures-russian.csv" ||
  fail "the figures differ between the locales:$(printf '\n'; diff "$work/figures-none.csv" "$work/figures-russian.csv" | head -8)"
passed=$((passed + 1))

# A CSV line's number of fields, and its field N from 1, quotes respected.
fields() { python3 -c 'import csv, sys; print(len(next(csv.reader([sys.argv[1]]))))' "$1"; }
field() { python3 -c 'import csv, sys; print(next(csv.reader([sys.argv[1]]))[int(sys.argv[2]) - 1])' "$1" "$2"; }
for run in none russian; do
  mapfile -t rows < <(tail -c +4 "$work/results-$run.csv")
  [ "${#rows[@]}" -eq 5 ] || fail "$run: expected a header, three tasks and a total; got ${#rows[@]} rows"
  for row in "${rows[@]}"; do
    [ "$(fields "$row")" -eq 11 ] || fail "$run: a row of $(fields "$row") fields: $row"
  done
  for row in "${rows[@]:1}"; do
    [[ "$(field "$row" 8)" =~ ^[0-9]+\.[0-9]$ ]] || fail "$run: the time «$(field "$row" 8)» is not a plain decimal"
  done
  # The class adds up the tasks' times as the file gives them.
  total=$(printf '%s\n' "${rows[@]:1:3}" |
    python3 -c 'import csv, sys; print("%.1f" % sum(float(r[7]) for r in csv.reader(sys.stdin)))')
  mapfile -t class < <(tail -c +4 "$work/class-$run.csv")
  [ "${#class[@]}" -eq 2 ] || fail "$run: the class window read no student:$(printf '\n%s' "${class[@]}")"
  # Ученик,Вариант,Заданий,Баллы,Из,Процент,Оценка,Время (с),…: the file's points and its own time.
  [[ "${class[1]}" == '"Иванова",17,3,2,6,33,2,'"$total"',нет,'* ]] ||
    fail "$run: the class read «${class[1]}», the file's tasks took $total s"
done
passed=$((passed + 1))

echo "$passed passed, 0 failed"
