#!/usr/bin/env bash
# Regenerates docs/screenshot.png: the main window under Xvfb, thirteen dots into the first pair.
set -euo pipefail
export LC_ALL=C.UTF-8 # xwininfo prints the Russian title only in a UTF-8 locale
root=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${TOCHKOMER_IN_XVFB:-}" ]; then
  "$root/scripts/install-deps.sh"
  cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
  cmake --build "$root/build" --target tochkomer >/dev/null
  TOCHKOMER_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0"
fi

"$root/build/app/tochkomer" 2>/dev/null &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  xwininfo -root -tree | grep -q '"Точкомер"' && break
  sleep 0.1
done
sleep 0.5
for _ in $(seq 13); do xdotool key space; done
sleep 0.5
import -window root -crop 646x364+260+111 +repage "$root/docs/screenshot.png"
echo "wrote docs/screenshot.png"
