#!/usr/bin/env bash
# A private accessibility bus for the tests: a session bus of its own (its
# socket in DIR) with the accessibility bus launcher on it, as a desktop
# session has them. Programs started with DBUS_SESSION_BUS_ADDRESS set to it
# find the accessibility bus there, and nothing of the machine's own session
# sees them. The launcher runs without a display, so it marks no X screen.
#
#   a11y_bus.sh start DIR   starts both and prints the variable to export:
#                           XWD_TEST_A11Y_BUS (the session bus's address)
#   a11y_bus.sh stop DIR    stops what start started
set -euo pipefail
cmd=${1:?start or stop}
dir=${2:?folder}
launcher=/usr/libexec/at-spi-bus-launcher

case "$cmd" in
start)
  for tool in dbus-daemon "$launcher"; do
    command -v "$tool" >/dev/null || { echo "a11y_bus: $tool is missing" >&2; exit 1; }
  done
  mkdir -p "$dir/run"
  dir=$(cd "$dir" && pwd)
  chmod 700 "$dir/run"
  address="unix:path=$dir/session.sock"
  dbus-daemon --session --fork --address="$address" --print-pid=1 --nopidfile \
    >"$dir/session.pid" 2>"$dir/session.log"
  for _ in $(seq 100); do [ -S "$dir/session.sock" ] && break; sleep 0.05; done
  [ -S "$dir/session.sock" ] || { echo "a11y_bus: the session bus did not start" >&2; exit 1; }
  env -u DISPLAY -u WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS="$address" \
    XDG_RUNTIME_DIR="$dir/run" HOME="$dir" \
    "$launcher" --launch-immediately >"$dir/launcher.log" 2>&1 &
  echo $! >"$dir/launcher.pid"
  # Ready once the launcher answers with the accessibility bus's address.
  for _ in $(seq 100); do
    DBUS_SESSION_BUS_ADDRESS="$address" gdbus call --session --dest org.a11y.Bus \
      --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.05
  done
  echo "export XWD_TEST_A11Y_BUS=$address"
  ;;
stop)
  # The launcher ends its accessibility bus and the registry with it.
  for f in launcher session; do
    [ -f "$dir/$f.pid" ] || continue
    pid=$(tr -cd '0-9' <"$dir/$f.pid")
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -f "$dir/$f.pid"
  done
  ;;
*)
  echo "a11y_bus: start or stop" >&2
  exit 2
  ;;
esac
