#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds an optimised tree and prints every figure: the benchmarks, then start-up.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-release

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOCHKOMER_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" >/dev/null
"$build/bench/tochkomer_bench" 2> >(grep -v propagateSizeHints >&2)
"$root/scripts/with-xvfb.sh" bash "$root/bench/startup.sh" "$build" "${1:-21}"
