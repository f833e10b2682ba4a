#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The folders of ui/ stand in layers: desktop/ at the bottom, board/ on it, each window's own
# folder (lab/, …) on those, and the two main windows in ui/ itself on top. A file includes from
# its own folder and the layers below it, never from above or from a sibling window's folder;
# engine/ includes no Qt at all. Prints every include that breaks this, and fails if any does.
set -euo pipefail
root=${1:?usage: layering_test.sh SOURCE_DIR}
cd "$root"

rank() { # the layer of a folder under ui/, or of ui/ itself
    case $1 in
        desktop) echo 0 ;;
        board) echo 1 ;;
        .) echo 3 ;;
        *) echo 2 ;;
    esac
}

faults=0
while IFS= read -r file; do
    folder=$(dirname "${file#ui/}")
    own=$(rank "$folder")
    while IFS=: read -r line text; do
        target=$(sed -E 's/^#include "([^"]+)".*/\1/' <<<"$text")
        case $target in
            */*) to=${target%%/*} ;;
            Menu.h|Unit3.h) to=. ;;
            *) continue ;; # engine headers and the file's own resources
        esac
        [ "$to" = resources ] && continue
        to_rank=$(rank "$to")
        if [ "$to" != "$folder" ] && { [ "$to_rank" -gt "$own" ] || [ "$to_rank" -eq "$own" ]; }; then
            echo "layering: $file:$line includes \"$target\" from a layer not below $folder/"
            faults=$((faults + 1))
        fi
    done < <(grep -n '^#include "' "$file" || true)
done < <(find ui -name '*.h' -o -name '*.cpp' | sort)

while IFS= read -r hit; do
    echo "layering: engine/ must not use Qt: $hit"
    faults=$((faults + 1))
done < <(grep -rn -E '^#include <Q' engine || true)

if [ "$faults" -gt 0 ]; then
    echo "layering: $faults include(s) break the layers"
    exit 1
fi
echo "layering: every include in ui/ points to its own folder or a layer below"
