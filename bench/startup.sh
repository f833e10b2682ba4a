#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the program beside a plain Qt window with the same visible parts: median wall
# time, cpu time and peak resident memory over several runs, taken in turns so that both see
# the same machine; then the first opening of the noise window, whose module is loaded then.
# Needs a display (bench/run.sh gives it one under Xvfb).
set -euo pipefail
build=${1:?build folder}
runs=${2:-21}

# The children's cpu time comes from the shell's `times`, which reads it to the millisecond,
# where /usr/bin/time rounds to ten.
measure() { # program -> "wall-microseconds cpu-seconds kilobytes"
  local start end figures
  start=$(date +%s%N)
  figures=$( (/usr/bin/time -f '%M' -o "$build/rss.tmp" "$1" >/dev/null 2>&1; times) | tail -1)
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 )) $(awk '{ split($1, u, /[ms]/); split($2, s, /[ms]/); print u[1] * 60 + u[2] + s[1] * 60 + s[2] }' <<<"$figures") $(cat "$build/rss.tmp")"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

"$build/bench/plain_window" >/dev/null 2>&1 # warm the file cache for both
"$build/bench/startup_probe" >/dev/null 2>&1
for _ in $(seq "$runs"); do
  measure "$build/bench/plain_window" >>"$build/plain.txt.tmp"
  measure "$build/bench/startup_probe" >>"$build/probe.txt.tmp"
done
printf '%-30s %10s %10s %16s\n' "start-up, median of $runs" "wall (ms)" "cpu (ms)" "peak RSS (MiB)"
declare -A wall cpu rss
for name in plain probe; do
  file="$build/$name.txt.tmp"
  wall[$name]=$(cut -d' ' -f1 "$file" | median)
  cpu[$name]=$(cut -d' ' -f2 "$file" | median)
  rss[$name]=$(cut -d' ' -f3 "$file" | median)
  label=$([ "$name" = plain ] && echo "plain Qt window, same parts" || echo "tochkomer to its first board")
  printf '%-30s %10.1f %10.1f %16.1f\n' "$label" "$(echo "${wall[$name]} / 1000" | bc -l)" \
    "$(echo "${cpu[$name]} * 1000" | bc -l)" "$(echo "${rss[$name]} / 1024" | bc -l)"
  rm -f "$file"
done
rm -f "$build/rss.tmp"
printf '%-30s %9.2fx %9.2fx %+15.1f\n' "tochkomer / plain" "$(echo "${wall[probe]} / ${wall[plain]}" | bc -l)" \
  "$(echo "${cpu[probe]} / ${cpu[plain]}" | bc -l)" "$(echo "(${rss[probe]} - ${rss[plain]}) / 1024" | bc -l)"

"$build/bench/module_probe" >/dev/null 2>&1 # warm the file cache for the module and its libraries
for _ in $(seq "$runs"); do "$build/bench/module_probe" 2>/dev/null; done >"$build/module.txt.tmp"
printf '%-30s %10.1f\n' "noise window, first opening" "$(median <"$build/module.txt.tmp")"
rm -f "$build/module.txt.tmp"
