#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a screen reader sees it (run under scripts/with-xvfb.sh): a private D-Bus session with
# the accessibility bus and the screen-reader flag on, so that Qt's AT-SPI bridge starts by
# itself; then tests/e2e/atspi_test.py reads and drives the program over AT-SPI. Nothing of
# the tester's session is used, and every process started here ends with it.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${TOCHKOMER_IN_DBUS_SESSION:-}" ]; then
  private=$(mktemp -d)
  trap 'rm -rf "$private"' EXIT
  chmod 700 "$private"
  status=0
  env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS TOCHKOMER_IN_DBUS_SESSION=1 \
      HOME="$private" XDG_RUNTIME_DIR="$private" XDG_CONFIG_HOME="$private/config" XDG_CACHE_HOME="$private/cache" \
      dbus-run-session -- bash "$0" "$program" 2> >(grep -v -e 'Failed to set fd limit' -e 'Activating service' \
                                                          -e 'Successfully activated' -e 'SpiRegistry daemon' >&2) || status=$?
  exit "$status"
fi

source "$here/lib.sh"
# Outlives neither this session nor the test: the launcher and the registry go with the bus.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null
start_program "$program"
# With no window manager, the test gives the main window the keyboard itself, by its id.
TOCHKOMER_MAIN_WINDOW=$(wait_for_window "Точкомер") /usr/bin/python3 "$here/atspi_test.py"
