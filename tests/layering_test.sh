#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The folders of ui/ stand in layers: desktop/ at the bottom, board/ and modules/ (the interfaces
# of the windows loaded when first asked for) on it, each window's own folder (lab/, …) on those, and the two main windows in ui/ itself on top. engine/ stands in
# layers too: common/ at the bottom, walk/ and tables/ (spreadsheets) on it, code/ on those, tasks/ and channel/ side by side
# on top; its includes name their folder ("engine/walk/glyphs.h"). A file includes from its own
# folder and the layers below it, never from above or from a sibling's folder; engine/ includes
# nothing of ui/ or app/ and no Qt at all. Prints every include that breaks this, and fails if
# any does.
set -euo pipefail
root=${1:?usage: layering_test.sh SOURCE_DIR}
cd "$root"

engine_rank() { # the layer of a folder under engine/; empty for one it does not know
    case $1 in
        common) echo 0 ;;
        walk|tables) echo 1 ;;
        code) echo 2 ;;
        tasks|channel) echo 3 ;;
    esac
}

rank() { # the layer of a folder under ui/, or of ui/ itself
    case $1 in
        desktop) echo 0 ;;
        board|modules) echo 1 ;;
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
            engine/*) continue ;; # the engine is below every folder of ui/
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

while IFS= read -r file; do
    folder=$(dirname "${file#engine/}")
    own=$(engine_rank "$folder")
    if [ -z "$own" ]; then
        echo "layering: $file stands in engine/$folder/, which has no place among the engine's layers"
        faults=$((faults + 1))
        continue
    fi
    while IFS=: read -r line text; do
        target=$(sed -E 's/^#include "([^"]+)".*/\1/' <<<"$text")
        to=$(cut -d/ -f2 <<<"$target")
        to_rank=$(engine_rank "$to")
        if [ "${target%%/*}" != engine ] || [ -z "$to_rank" ]; then
            echo "layering: $file:$line includes \"$target\", which is not a folder of the engine"
            faults=$((faults + 1))
        elif [ "$to" != "$folder" ] && [ "$to_rank" -ge "$own" ]; then
            echo "layering: $file:$line includes \"$target\" from a layer not below engine/$folder/"
            faults=$((faults + 1))
        fi
    done < <(grep -n '^#include "' "$file" || true)
done < <(find engine -name '*.h' -o -name '*.cpp' | sort)

while IFS= read -r hit; do
    echo "layering: engine/ must not use Qt: $hit"
    faults=$((faults + 1))
done < <(grep -rn -E '^#include <Q' engine || true)

# The tests mirror the sources: tests/engine/tasks/ tests engine/tasks/, tests/ui/lab/ tests
# ui/lab/. A test may include what the code it tests may include, and the tests' own support/;
# a window's tests reach another folder's window as a user does, not by its header. The tests
# of the whole program (tests/ui/ itself) and support/ may include anything.
while IFS= read -r dir; do
    case $dir in
        tests|tests/support|tests/e2e|tests/engine|tests/ui) continue ;;
    esac
    if [ ! -d "${dir#tests/}" ]; then
        echo "layering: $dir/ mirrors no folder of the sources (${dir#tests/}/ does not exist)"
        faults=$((faults + 1))
    fi
done < <(find tests -type d | sort)

while IFS= read -r file; do
    folder=$(dirname "${file#tests/}")
    while IFS=: read -r line text; do
        target=$(sed -E 's/^#include "([^"]+)".*/\1/' <<<"$text")
        case $target in support/*) continue ;; esac
        fault=""
        case $folder in
            engine/*)
                to=$(cut -d/ -f2 <<<"$target")
                to_rank=$(engine_rank "$to")
                own=$(engine_rank "${folder#engine/}")
                if [ "${target%%/*}" != engine ] || [ -z "$to_rank" ]; then
                    fault="is not a folder of the engine"
                elif [ "$to" != "${folder#engine/}" ] && [ "$to_rank" -ge "$own" ]; then
                    fault="is from a layer not below $folder/"
                fi ;;
            ui/*)
                own_folder=${folder#ui/}
                case $target in
                    engine/*) ;;
                    Menu.h|Unit3.h) fault="is from the layer above $folder/" ;;
                    */*)
                        to=${target%%/*}
                        if [ "$to" != "$own_folder" ] && [ "$(rank "$to")" -ge "$(rank "$own_folder")" ]; then
                            fault="is from a layer not below $folder/"
                        fi ;;
                esac ;;
        esac
        if [ -n "$fault" ]; then
            echo "layering: $file:$line includes \"$target\", which $fault"
            faults=$((faults + 1))
        fi
    done < <(grep -n '^#include "' "$file" || true)
    if [[ $folder == engine/* ]] && grep -qn -E '^#include <Q' "$file"; then
        echo "layering: $file tests the engine and must not use Qt"
        faults=$((faults + 1))
    fi
done < <(find tests/engine tests/ui -name '*.h' -o -name '*.cpp' | sort)

if [ "$faults" -gt 0 ]; then
    echo "layering: $faults include(s) break the layers"
    exit 1
fi
echo "layering: every include in ui/, engine/ and their tests points to its own folder or a layer below"
