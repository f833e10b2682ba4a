#!/usr/bin/env bash
# Start-up of the program beside a bare Qt window: median wall time and peak resident memory
# over several runs, taken in turns. Needs a display (bench/run.sh gives it one under Xvfb).
set -euo pipefail
build=${1:?build folder}
runs=${2:-15}

measure() { # program -> "milliseconds kilobytes"
  local start end rss
  start=$(date +%s%N)
  rss=$(/usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -1)
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 )) $rss"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

"$build/bench/bare_window" >/dev/null 2>&1 # warm the file cache for both
"$build/bench/startup_probe" >/dev/null 2>&1
for _ in $(seq "$runs"); do
  measure "$build/bench/bare_window" >>"$build/bare.txt.tmp"
  measure "$build/bench/startup_probe" >>"$build/probe.txt.tmp"
done
printf '%-28s %12s %16s\n' "start-up, median of $runs" "wall (ms)" "peak RSS (MiB)"
for name in bare probe; do
  file="$build/$name.txt.tmp"
  us=$(cut -d' ' -f1 "$file" | median)
  kb=$(cut -d' ' -f2 "$file" | median)
  label=$([ "$name" = bare ] && echo "bare Qt window" || echo "tochkomer to its first board")
  printf '%-28s %12.1f %16.1f\n' "$label" "$(echo "$us / 1000" | bc -l)" "$(echo "$kb / 1024" | bc -l)"
  rm -f "$file"
done
