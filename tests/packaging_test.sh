#!/usr/bin/env bash
# Installs the build into a scratch prefix and builds the Debian package, unpacks it into a
# scratch root, and checks that everything is where a desktop's menu looks for it.
set -euo pipefail
source_dir=$1
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0
failed=0
check() { # description command...
  local what=$1; shift
  if "$@" >"$work/out" 2>&1; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $what"; cat "$work/out"; fi
}
has_files() { # root
  [ -x "$1/usr/bin/tochkomer" ] &&
  [ -f "$1/usr/share/applications/tochkomer.desktop" ] &&
  [ -f "$1/usr/share/icons/hicolor/32x32/apps/tochkomer.png" ] &&
  [ -f "$1/usr/share/icons/hicolor/scalable/apps/tochkomer.svg" ]
}
entry_matches_files() { # root: the entry starts the installed program and names the installed icon
  local entry=$1/usr/share/applications/tochkomer.desktop
  grep -qx 'Exec=tochkomer' "$entry" && grep -qx 'Icon=tochkomer' "$entry" &&
  grep -qx 'Name=Точкомер' "$entry" && grep -qx 'Categories=Education;Math;' "$entry"
}
icon_is_32() { identify -format '%wx%h' "$1/usr/share/icons/hicolor/32x32/apps/tochkomer.png" | grep -qx 32x32; }
depends_on() { dpkg-deb -f "$deb" Depends | tr ',' '\n' | grep -q "^ *$1\b"; }

check "the desktop entry is valid" desktop-file-validate "$source_dir/packaging/tochkomer.desktop"

check "cmake --install" cmake --install "$build_dir" --prefix "$work/prefix/usr"
check "installed files are in place" has_files "$work/prefix"
check "the installed entry matches the files" entry_matches_files "$work/prefix"
check "the icon is 32x32" icon_is_32 "$work/prefix"

check "cpack builds a .deb" cpack --config "$build_dir/CPackConfig.cmake" -B "$work/package"
deb=$(ls "$work"/package/*.deb 2>/dev/null | head -1 || true)
check "the package unpacks" dpkg -x "$deb" "$work/root"
check "the package's files are in place" has_files "$work/root"
check "the package's entry matches its files" entry_matches_files "$work/root"
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins; do
  check "the package depends on $package" depends_on "$package"
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
