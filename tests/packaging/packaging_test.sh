#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and builds the Debian package, unpacks it into a
# scratch root, and checks that everything is where a desktop, a software centre and man look
# for it, that lintian and the AppStream validator find nothing wrong, that the one version
# reaches every place that names it, that the program is hardened as Debian's own are, and
# that a second build of the same sources gives the same package, byte for byte.
set -euo pipefail
source_dir=$1
build_dir=$2
version=$3
work=$(mktemp -d)
again=
trap 'rm -rf "$work" ${again:+"$again"}' EXIT
export LC_ALL=C.UTF-8

app_id=org.tochkomer.Tochkomer
# The windows loaded when first asked for, in the program's own library folder.
module_dir=usr/lib/$(gcc -print-multiarch)/tochkomer
passed=0
failed=0
check() { # description command...
  local what=$1; shift
  if "$@" >"$work/out" 2>&1; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $what"; cat "$work/out"; fi
}
has_files() { # root
  local missing=0 f
  for f in usr/bin/tochkomer usr/share/applications/$app_id.desktop usr/share/applications/$app_id.Teacher.desktop \
           usr/share/metainfo/$app_id.metainfo.xml \
           usr/share/icons/hicolor/32x32/apps/tochkomer.png usr/share/icons/hicolor/scalable/apps/tochkomer.svg \
           usr/share/man/man1/tochkomer.1.gz usr/share/man/ru/man1/tochkomer.1.gz \
           usr/share/doc/tochkomer/copyright usr/share/doc/tochkomer/changelog.gz \
           "$module_dir/libtochkomer_channel.so" "$module_dir/libtochkomer_cards.so" \
           "$module_dir/libtochkomer_class_results.so" "$module_dir/libtochkomer_workbooks.so"; do
    [ -e "$1/$f" ] || { echo "missing: $f"; missing=1; }
  done
  [ -x "$1/usr/bin/tochkomer" ] || { echo "not executable: usr/bin/tochkomer"; missing=1; }
  return $missing
}
entry_matches_files() { # root: the entry starts the installed program and names the installed icon
  local entry=$1/usr/share/applications/$app_id.desktop
  grep -qx 'Exec=tochkomer %f' "$entry" && grep -qx 'Icon=tochkomer' "$entry" &&
  grep -qx 'StartupWMClass=tochkomer' "$entry" &&
  grep -qx 'Name\[ru\]=Точкомер' "$entry" && grep -qx 'Categories=Education;Math;' "$entry" &&
  teacher_entry_matches "$1/usr/share/applications/$app_id.Teacher.desktop"
}
teacher_entry_matches() { # entry: the teacher's program, under the same window class as the student's
  grep -qx 'Exec=tochkomer --teacher %F' "$1" && grep -qx 'Icon=tochkomer' "$1" &&
  grep -qx 'StartupWMClass=tochkomer' "$1" && grep -qx 'Name\[ru\]=Точкомер для учителя' "$1"
}
hardened() { # binary [module]: each property Debian's build flags give, named where it is missing
  local binary=$1 kind=${2:-program} missing=() symbols
  symbols=$(readelf --dyn-syms -W "$binary")
  readelf -h "$binary" | grep -q 'Type: *DYN' || missing+=("position-independent")
  [ "$kind" = module ] || readelf -d "$binary" | grep -q 'FLAGS_1.*PIE' || missing+=(PIE)
  readelf -l -W "$binary" | grep -q GNU_RELRO || missing+=(RELRO)
  readelf -d "$binary" | grep -Eq 'BIND_NOW|FLAGS_1.*NOW' || missing+=(BIND_NOW)
  grep -q '__stack_chk_fail' <<<"$symbols" || missing+=("stack protector")
  # A module may have no call the compiler could check; Debian's own rule (lintian's) then holds.
  grep -Eq '__[a-z]+_chk@' <<<"$symbols" ||
    { [ "$kind" = module ] && ! lintian -I --tags hardening-no-fortify-functions "$deb" 2>/dev/null | grep -qF "${binary#"$work/root/"}"; } ||
    missing+=(fortify)
  readelf -l -W "$binary" | grep GNU_STACK | grep -qv 'RWE' || missing+=("non-executable stack")
  [ ${#missing[@]} -eq 0 ] || { echo "not hardened: ${missing[*]}"; return 1; }
}
renders_cleanly() { # page [man options]: with no locale at all, groff warns of nothing
  local page=$1; shift
  local warnings
  warnings=$(env -u LANG -u LANGUAGE -u LC_ALL MANWIDTH=80 man "$@" --warnings=all -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$warnings"; return 1; }
}
ascii_only() { # page
  ! zcat "$1" | grep -nP '[^\x00-\x7F]'
}
# The tree under test's own build type and compiler settings: a second build that differs in
# them (another default type, no compiler launcher) gives another package for that reason alone.
# Its tree stands beside the first, as far from the sources: a compiler cache with a base folder
# writes the sources' paths relative to the tree, and those paths are in the program. It builds
# everything (the tests and benchmarks are off), so every module the package installs is there.
same_settings() {
  local name value
  for name in CMAKE_BUILD_TYPE CMAKE_CXX_COMPILER CMAKE_CXX_COMPILER_LAUNCHER CMAKE_CXX_FLAGS \
              CMAKE_EXE_LINKER_FLAGS CMAKE_SHARED_LINKER_FLAGS CMAKE_MODULE_LINKER_FLAGS; do
    value=$(sed -n "s/^$name:[A-Z]*=//p" "$build_dir/CMakeCache.txt")
    [ -z "$value" ] || printf '%s\n' "-D$name=$value"
  done
}
same_package_again() { # a second build tree of the same sources packs the same .deb
  local settings
  mapfile -t settings < <(same_settings)
  again=$(mktemp -d "$(dirname "$build_dir")/.$(basename "$build_dir")-again.XXXXXX")
  cmake -S "$source_dir" -B "$again" -G Ninja "${settings[@]}" -DTOCHKOMER_BUILD_TESTS=OFF \
        -DTOCHKOMER_BUILD_BENCHMARKS=OFF >/dev/null &&
  cmake --build "$again" >/dev/null &&
  cpack --config "$again/CPackConfig.cmake" -B "$work/package-again" >/dev/null &&
  cmp "$deb" "$work"/package-again/*.deb
}
icon_is_32() { identify -format '%wx%h' "$1/usr/share/icons/hicolor/32x32/apps/tochkomer.png" | grep -qx 32x32; }
depends_on() { dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | grep -q "^ *$1\b"; }
man_renders() { # page: rendered, it names the program and carries the version
  local text
  text=$(MANWIDTH=80 man -l "$1" 2>&1)
  grep -q 'tochkomer' <<<"$text" && grep -q "tochkomer $version" <<<"$text"
}
versions_agree() { # root
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] &&
  grep -q "<release version=\"$version\"" "$1/usr/share/metainfo/$app_id.metainfo.xml" &&
  zcat "$1/usr/share/doc/tochkomer/changelog.gz" | head -1 | grep -q "^tochkomer ($version)"
}
lintian_clean() { # no errors and no warnings; what it only informs of is shown
  lintian --fail-on error,warning --info "$deb" 2>&1 | grep -v 'root privileges' || true
  lintian --fail-on error,warning "$deb" >/dev/null 2>&1
}

check "the desktop entry is valid" desktop-file-validate "$source_dir/packaging/$app_id.desktop"
check "the teacher's desktop entry is valid" desktop-file-validate "$source_dir/packaging/$app_id.Teacher.desktop"

check "cmake --install" cmake --install "$build_dir" --prefix "$work/prefix/usr"
check "installed files are in place" has_files "$work/prefix"
check "the installed entry matches the files" entry_matches_files "$work/prefix"
check "the icon is 32x32" icon_is_32 "$work/prefix"
check "the AppStream metadata is valid" appstreamcli validate --no-net "$work/prefix/usr/share/metainfo/$app_id.metainfo.xml"
check "the English manual page renders" man_renders "$work/prefix/usr/share/man/man1/tochkomer.1.gz"
check "the Russian manual page renders" man_renders "$work/prefix/usr/share/man/ru/man1/tochkomer.1.gz"
check "the English manual page is plain ASCII" ascii_only "$work/prefix/usr/share/man/man1/tochkomer.1.gz"
check "the English manual page renders with no locale, without a warning" \
  renders_cleanly "$work/prefix/usr/share/man/man1/tochkomer.1.gz"
check "the Russian manual page renders as UTF-8 with no locale, without a warning" \
  renders_cleanly "$work/prefix/usr/share/man/ru/man1/tochkomer.1.gz" -E UTF-8

check "cpack builds a .deb" cpack --config "$build_dir/CPackConfig.cmake" -B "$work/package"
deb=$(ls "$work"/package/*.deb 2>/dev/null | head -1 || true)
check "the package unpacks" dpkg -x "$deb" "$work/root"
check "the package's files are in place" has_files "$work/root"
check "the package's entry matches its files" entry_matches_files "$work/root"
check "the package, the metadata and the changelog carry version $version" versions_agree "$work/root"
for package in libqt6widgets6 libqt6gui6 libqt6core6 libqt6charts6 libqt6svg6 libqt6printsupport6 qt6-translations-l10n fonts-dejavu-core; do
  check "the package depends on $package" depends_on "$package"
done
check "the package does not depend on qt6-qpa-plugins" eval '! depends_on qt6-qpa-plugins'
check "the packaged program is hardened" hardened "$work/root/usr/bin/tochkomer"
for module in channel cards class_results workbooks; do
  check "the packaged $module module is hardened" hardened "$work/root/$module_dir/libtochkomer_$module.so" module
done
# What only the modules' windows use is not loaded at every start.
links_only_widgets() { # binary
  local heavy
  heavy=$(ldd "$1" | grep -Eo 'libQt6(Charts|Svg|PrintSupport|OpenGL)[A-Za-z]*\.so[.0-9]*|libxlsxwriter\.so[.0-9]*' || true)
  [ -z "$heavy" ] || { echo "the program links $heavy"; return 1; }
}
check "the packaged program links none of Qt Charts, Svg, Print Support, OpenGL, libxlsxwriter" \
  links_only_widgets "$work/root/usr/bin/tochkomer"
# The program finds its modules where the package puts them, through the path built into it.
finds_modules() { # root
  strings -e l "$1/usr/bin/tochkomer" | grep -qx "../lib/$(gcc -print-multiarch)/tochkomer"
}
check "the packaged program looks for its modules where the package puts them" finds_modules "$work/root"
# And loads one from there: the teacher's program given a results file opens the class's results,
# a module. Qt's plugin log names each library it loads; the program is ended once it has, or
# after 30 s.
loads_module() { # root
  local log=$work/module-load.log loaded="\"$1/$module_dir/libtochkomer_class_results.so\" loaded library" pid
  mkdir -p "$work/module-home"
  printf 'x\n' >"$work/module-load.csv"
  env -u LANG -u LANGUAGE LC_ALL=C HOME="$work/module-home" QT_QPA_PLATFORM=offscreen QT_DEBUG_PLUGINS=1 \
    "$1/usr/bin/tochkomer" --teacher "$work/module-load.csv" >"$log" 2>&1 &
  pid=$!
  for _ in $(seq 300); do
    grep -qF "$loaded" "$log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  grep -qF "$loaded" "$log" ||
    { echo "the class's results module was not loaded from $1/$module_dir:"; grep -i tochkomer_class "$log"; return 1; }
}
check "the packaged program loads a module from where the package puts it" loads_module "$work/root"
check "a second build of the same sources gives the same package" same_package_again
check "lintian finds no error and no warning" lintian_clean

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
