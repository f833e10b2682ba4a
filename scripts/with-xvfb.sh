#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on an X server of its own: with-xvfb.sh [-s "SERVER ARGS"] COMMAND [ARG...]
#
# Unlike xvfb-run -a, which picks a display number from the lock files it can see and starts the
# server afterwards, the server here picks its own number (-displayfd): it takes the first one on
# which it holds the lock and every socket, so two runs at once, or a display left over by someone
# else, can never share a number. The server takes only clients that show this run's cookie.
set -euo pipefail

server_args="-screen 0 1024x768x24"
if [ "${1:-}" = "-s" ]; then
  server_args=$2
  shift 2
fi
[ $# -gt 0 ] || { echo "usage: with-xvfb.sh [-s \"SERVER ARGS\"] COMMAND [ARG...]" >&2; exit 2; }

dir=$(mktemp -d)
xvfb_pid=""
finish() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap finish EXIT

# One cookie for any host and display number: the number is not known until the server has chosen.
touch "$dir/Xauthority"
echo "ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 $(mcookie)" |
  xauth -q -f "$dir/Xauthority" nmerge -

# The server writes its display number to the pipe once it takes connections. It never resets:
# by default it starts afresh each time its last client leaves, and a client that is still
# connecting at that moment, such as a program starting slowly on a busy machine, is cut off.
mkfifo "$dir/display"
# shellcheck disable=SC2086 # the server's arguments are words
Xvfb -displayfd 3 -nolisten tcp -noreset -auth "$dir/Xauthority" $server_args 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb_pid=$!
number=""
read -r -t 60 number <"$dir/display" || true
if ! [[ "$number" =~ ^[0-9]+$ ]]; then
  echo "with-xvfb: the X server did not start within 60 s; it said:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi

export DISPLAY=":$number" XAUTHORITY="$dir/Xauthority"
# A client of our own first: the command starts only on a server that has taken one.
taken=""
for _ in $(seq 100); do
  xdpyinfo >/dev/null 2>"$dir/xdpyinfo.err" && taken=yes && break
  sleep 0.1
done
if [ -z "$taken" ]; then
  echo "with-xvfb: the X server on $DISPLAY takes no client: $(cat "$dir/xdpyinfo.err"); it said:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi

status=0
"$@" || status=$?
if [ "$status" -ne 0 ] && [ -s "$dir/xvfb.log" ]; then
  echo "with-xvfb: the command ended with $status; the X server on $DISPLAY said:" >&2
  cat "$dir/xvfb.log" >&2
fi
exit "$status"
