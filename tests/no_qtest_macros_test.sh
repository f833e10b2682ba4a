#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# No QTest check inside a GoogleTest test: QVERIFY, QCOMPARE and QTRY_* report to QTest and
# return from the function, so a failing one ends a gtest case quietly and the case passes. Prints
# every such use in a file that holds gtest cases or helps them (tests/support/), and fails if
# there is any.
set -euo pipefail
root=${1:?usage: no_qtest_macros_test.sh SOURCE_DIR}
cd "$root"

macros='\b(QVERIFY[A-Z0-9_]*|QCOMPARE[A-Z0-9_]*|QTRY_[A-Z0-9_]+|QFAIL|QSKIP|QEXPECT_FAIL)\b'
faults=0
while IFS= read -r file; do
  case $file in
    tests/support/*) ;;
    *) grep -qE '^\s*(TEST|TEST_F|TEST_P|TYPED_TEST)\(' "$file" || continue ;;
  esac
  # Comments may name the macros.
  while IFS= read -r hit; do
    echo "$file:$hit: a QTest check in a GoogleTest test; use EXPECT_/ASSERT_, and EXPECT_TRUE(QTest::qWaitFor(…)) to wait"
    faults=$((faults + 1))
  done < <(sed -E 's://.*$::' "$file" | grep -nE "$macros" | cut -d: -f1)
done < <(find tests -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
[ "$faults" -eq 0 ] && echo "no QTest check in a GoogleTest test"
exit $((faults > 0))
