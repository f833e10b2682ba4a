#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves the README's test command on a truly fresh Debian 12: bootstraps a minimal root
# (minbase, plus only git, sudo and ca-certificates; no compiler, no Qt, no locale), makes a
# non-root user with sudo, clones this repository into its home and runs scripts/test.sh there
# in a login shell with no locale set. Needs root and mmdebstrap; takes a while. Always
# unmounts and removes what it made. Not part of the test command.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

[ "$(id -u)" -eq 0 ] || { echo "check-fresh-debian: needs root (it bootstraps and enters a chroot)" >&2; exit 1; }
command -v mmdebstrap >/dev/null || { echo "check-fresh-debian: needs mmdebstrap (apt-get install mmdebstrap)" >&2; exit 1; }

# The machine's configured Debian mirrors for bookworm, as one-line sources, from either format.
mirrors() {
  {
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | awk '$1 == "deb" { $1 = ""; sub(/^ /, ""); sub(/\[[^]]*\] /, ""); print }' || true
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] || continue
      awk 'BEGIN { RS = ""; FS = "\n" }
           { t = u = s = c = ""
             for (i = 1; i <= NF; i++) {
               if ($i ~ /^Types:/) t = $i; else if ($i ~ /^URIs:/) u = $i
               else if ($i ~ /^Suites:/) s = $i; else if ($i ~ /^Components:/) c = $i }
             if (t !~ /deb( |$)/ || u == "") next
             sub(/^URIs: */, "", u); sub(/^Suites: */, "", s); sub(/^Components: */, "", c)
             n = split(u, us, " "); m = split(s, ss, " ")
             for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print us[i], ss[j], c }' "$f"
    done
  } | awk '$2 ~ /^bookworm/ && $1 ~ /debian/' | sed 's/^/deb /' | sort -u
}
mapfile -t sources < <(mirrors)
[ ${#sources[@]} -gt 0 ] || { echo "check-fresh-debian: no Debian bookworm mirror in the apt sources" >&2; exit 1; }

start=$(date +%s)
log=/var/tmp/fresh-debian.log
root=$(mktemp -d /var/tmp/fresh-debian.XXXXXX)
cleanup() {
  for m in sys proc dev; do umount -R "$root/$m" 2>/dev/null || umount -lR "$root/$m" 2>/dev/null || true; done
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT

echo "check-fresh-debian: bootstrapping a minimal Debian 12 in $root from:"
printf '  %s\n' "${sources[@]}"
mmdebstrap --quiet --variant=minbase --include=git,sudo,ca-certificates bookworm "$root" "${sources[@]}"

mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"

chroot "$root" useradd --create-home --shell /bin/bash student
echo 'student ALL=(ALL) NOPASSWD: ALL' >"$root/etc/sudoers.d/student"
chmod 0440 "$root/etc/sudoers.d/student"
git clone --quiet --no-hardlinks "$repo" "$root/home/student/tochkomer"
chroot "$root" chown -R student:student /home/student/tochkomer

as_student() { chroot "$root" env -i TERM=dumb su --login student -c "cd tochkomer && env -u LANG -u LANGUAGE -u LC_ALL $1"; }

# The run command first, as a new user would: with no display it installs and builds, then
# says in one line how to run headless; under Xvfb the program then starts and stays up.
echo "check-fresh-debian: scripts/run.sh as the first command, with no display"
run_status=0
as_student scripts/run.sh >"$log" 2>&1 || run_status=$?
tail -1 "$log"
[ "$run_status" -eq 1 ] && tail -1 "$log" | grep -q '^run: no display' ||
  { echo "check-fresh-debian: scripts/run.sh ended with $run_status"; exit 1; }
# The run set holds no X server: the README's line installs it before xvfb-run.
as_student "sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq xvfb xauth" >>"$log" 2>&1 ||
  { echo "check-fresh-debian: xvfb did not install"; exit 1; }
run_status=0
as_student "xvfb-run -a bash -c 'timeout 20 scripts/run.sh'" >>"$log" 2>&1 || run_status=$?
[ "$run_status" -eq 124 ] || { echo "check-fresh-debian: the program did not stay up under Xvfb (status $run_status)"; exit 1; }
echo "check-fresh-debian: under Xvfb the program started and ran until stopped 20 s later"

echo "check-fresh-debian: running scripts/test.sh as a non-root user with no locale set"
status=0
as_student scripts/test.sh >>"$log" 2>&1 || status=$?
grep -E '^test.sh:|tests passed|tests failed out of|The following tests FAILED|^\s+[0-9]+ - ' "$log" || true

# The package as a user installs it, with no qt6-qpa-plugins on the machine: apt brings only what
# the package declares, and the program must come up under Xvfb.
if [ "$status" -eq 0 ]; then
  echo "check-fresh-debian: installing the .deb without qt6-qpa-plugins and starting it"
  as_student "bash -c 'cd build && cpack -G DEB'" >>"$log" 2>&1 || status=$?
  deb=$(ls "$root"/home/student/tochkomer/build/tochkomer_*.deb 2>/dev/null | head -1 || true)
  chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq qt6-qpa-plugins >>"$log" 2>&1 || status=$?
  chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "/home/student/tochkomer/build/$(basename "$deb")" \
    >>"$log" 2>&1 || status=$?
  if chroot "$root" dpkg -s qt6-qpa-plugins >/dev/null 2>&1; then
    echo "check-fresh-debian: qt6-qpa-plugins came back with the package"; status=1
  fi
  # Then Ctrl+K loads the noise window's module from where the package put it.
  cat >"$root/tmp/start-tochkomer.sh" <<'START'
noise_window_shown() { # by its title, compared here: xdotool's own search misses Cyrillic with no locale
  local w
  for w in $(xdotool search --onlyvisible --classname tochkomer); do
    [ "$(xdotool getwindowname "$w")" = "Канал с шумом" ] && return 0
  done
  return 1
}
tochkomer &
id=$(timeout 15 xdotool search --sync --onlyvisible --classname tochkomer | head -1) && echo TOCHKOMER-WINDOW-UP &&
  xdotool windowfocus --sync "$id" key ctrl+k &&
  for _ in $(seq 50); do noise_window_shown && break; sleep 0.3; done && noise_window_shown &&
  echo TOCHKOMER-NOISE-UP
kill %1
START
  started=0
  as_student "scripts/with-xvfb.sh bash /tmp/start-tochkomer.sh" >>"$log" 2>&1 || true
  grep -q TOCHKOMER-WINDOW-UP "$log" && started=1
  if [ "$started" -eq 1 ]; then
    echo "check-fresh-debian: the installed program showed its window without qt6-qpa-plugins"
  else
    echo "check-fresh-debian: the installed program showed no window"; status=1
  fi
  if grep -q TOCHKOMER-NOISE-UP "$log"; then
    echo "check-fresh-debian: Ctrl+K opened the noise window from the installed module"
  else
    echo "check-fresh-debian: the installed program opened no noise window"; status=1
  fi
fi
echo "check-fresh-debian: exit status $status after $(( $(date +%s) - start )) s (log: $log)"
exit "$status"
