#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The mutation sweep's mutants of a small fixture: each kind of fault it promises is among them,
# and nothing in a comment, a string, an include or a template's brackets is touched.
set -euo pipefail
root=${1:?usage: mutation_sweep_test.sh SOURCE_DIR}
cd "$root"
listed=$(python3 scripts/mutation-sweep --list tests/scripts/mutation_sweep_fixture.cpp 2>/dev/null)
added=$(grep -E '^\+[^+]' <<<"$listed")
failed=0
expect() { # what, the mutated line as it must appear
  if grep -qxF -- "+$2" <<<"$added"; then echo "ok: $1"; else echo "FAIL: no mutant $1: $2"; failed=$((failed + 1)); fi
}
expect "comparison" '    if (value <= low && low != 0)'
expect "comparison reversed" '    if (value > low && low != 0)'
expect "equality" '    if (value < low && low == 0)'
expect "logic" '    if (value < low || low != 0)'
expect "boundary" '    if (value < low && low != 1)'
expect "negation removed" '    if (seen.empty())'
expect "arithmetic" '    return value / 2;'
expect "boundary of a factor" '    return value * 3;'
expect "returned value" '        return {};'
expect "statement removed" '        {}'
expect "call removed" '    {}'
expect "arguments swapped" '    swap(second, first);'
expect "compound assignment" '        total -= value;'
untouched() { # what, a pattern no mutant may match
  if grep -qE -- "$2" <<<"$added"; then echo "FAIL: $1 was mutated:"; grep -E -- "$2" <<<"$added"; failed=$((failed + 1)); else echo "ok: $1 left alone"; fi
}
untouched "the include" '#include'
untouched "the block comment" 'block comment'
untouched "the line comment" 'here too: a (<=|>|<) b$'
untouched "the string" '"a (<=|>) b|== c"|"a < b != c"'
untouched "the template's brackets" 'std::vector(<=|>=)|std::vector<int(>=|<)'
untouched "the parameters of a definition" 'fixture\(int low, int value'
[ "$failed" -eq 0 ] && echo "all mutants as expected"
exit $((failed > 0))
