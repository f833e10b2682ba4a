#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test: first the normal build, then the same tests built
# with AddressSanitizer (leak checking on) and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/install-deps.sh" run test

cmake -S "$root" -B "$root/build" -G Ninja -DTOCHKOMER_BUILD_TESTS=ON -DTOCHKOMER_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"

cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DTOCHKOMER_SANITIZE=ON -DTOCHKOMER_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$root/build-sanitize"
ASAN_OPTIONS=detect_leaks=1 \
LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure -j"$(nproc)"
