#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test: first the normal build, then the same tests built
# with AddressSanitizer (leak checking on) and UndefinedBehaviorSanitizer. Each build's tests
# run twice: with no locale, and in the users' locale, ru_RU.UTF-8, where the C library writes
# a decimal comma. The build makes that locale itself (build/locale), so a machine that never
# generated it runs the second pass too. A test that passes in one locale only fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/install-deps.sh" run test

# Every locale variable unset, so the first pass does not take the caller's.
no_locale=(env -u LANG -u LANGUAGE -u LC_ALL)
for v in $(env | sed -n 's/^\(LC_[A-Z_]*\)=.*/\1/p'); do no_locale+=(-u "$v"); done

summary=()
failed=0
# build folder, its name in the summary, the environment's extra variables for ctest
run_tests() {
  local build=$1 name=$2
  shift 2
  local status=0
  "${no_locale[@]}" "$@" ctest --test-dir "$build" --output-on-failure -j"$(nproc)" || status=$?
  summary+=("$name, no locale: $([ "$status" -eq 0 ] && echo passed || echo FAILED)")
  [ "$status" -eq 0 ] || failed=1
  status=0
  "${no_locale[@]}" "$@" LANG=ru_RU.UTF-8 LOCPATH="$build/locale" \
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)" || status=$?
  summary+=("$name, ru_RU.UTF-8: $([ "$status" -eq 0 ] && echo passed || echo FAILED)")
  [ "$status" -eq 0 ] || failed=1
}

cmake -S "$root" -B "$root/build" -G Ninja -DTOCHKOMER_BUILD_TESTS=ON -DTOCHKOMER_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$root/build"
run_tests "$root/build" "normal build"

cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DTOCHKOMER_SANITIZE=ON -DTOCHKOMER_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$root/build-sanitize"
run_tests "$root/build-sanitize" "sanitizer build" \
  ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "test.sh: every test in both builds, each with no locale and under ru_RU.UTF-8:"
printf 'test.sh:   %s\n' "${summary[@]}"
exit "$failed"
