#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages of the sets named, and only those missing:
#   install-deps.sh run    what building and running the program need
#   install-deps.sh test   what the tests, the benchmarks and the package's checks need besides
# With no set named, both.
set -euo pipefail

run=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev
  libxlsxwriter-dev zlib1g-dev
  fonts-dejavu-core
)
test=(
  libgtest-dev libbenchmark-dev libexpat1-dev
  xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick openbox
  dbus at-spi2-core python3-pyatspi python3-openpyxl
  desktop-file-utils dpkg-dev file lintian appstream man-db poppler-utils
  locales time bc
)

[ $# -gt 0 ] || set -- run test
packages=()
for set in "$@"; do
  case $set in
    run) packages+=("${run[@]}") ;;
    test) packages+=("${test[@]}") ;;
    *) echo "install-deps: no set \"$set\"; the sets are run and test" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo=sudo
fi
echo "install-deps: installing ${missing[*]}" >&2
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
