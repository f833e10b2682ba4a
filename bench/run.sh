#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds an optimised tree and prints every figure: the benchmarks, then start-up.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-release

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOCHKOMER_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" >/dev/null
# Each figure is the median of five repetitions, taken in a shuffled order, so that a machine
# that speeds up or slows down in the meantime does not favour a figure over the floor beside it.
"$build/bench/tochkomer_bench" --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
  --benchmark_display_aggregates_only=true 2> >(grep -v propagateSizeHints >&2) | grep -v -E '_(mean|stddev) '

"$root/scripts/with-xvfb.sh" bash "$root/bench/startup.sh" "$build" "${1:-21}"
