#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running need, builds the program and starts it. Where there is no display it
# still installs and builds, then says how to run it headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/install-deps.sh" run
# A first build leaves out the tests and benchmarks, whose packages the run set does not hold;
# a tree the test command configured keeps them.
options=()
[ -f "$root/build/CMakeCache.txt" ] || options=(-DTOCHKOMER_BUILD_TESTS=OFF -DTOCHKOMER_BUILD_BENCHMARKS=OFF)
cmake -S "$root" -B "$root/build" -G Ninja "${options[@]}" >/dev/null
cmake --build "$root/build" --target tochkomer >&2
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display (DISPLAY is not set); run it in a desktop session, or headless as: xvfb-run -a scripts/run.sh (xvfb-run is in the package xvfb)" >&2
  exit 1
fi
exec "$root/build/app/tochkomer"
