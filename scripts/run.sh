#!/usr/bin/env bash
# Installs what is missing, builds the game, installs it into
# build/play/install and starts the installed program as the desktop's
# menu does: it makes the player's own puzzles folder
# (~/.local/share/Wordlatch32/Puzzles), whose first start unpacks the sample
# puzzles, and starts there. Opens the puzzle given (relative to the current
# folder) or else the sample Sunday.xwd. The source tree is never written to.
# XWD_JOBS: how many build jobs run at once (default: one per core).
# Without a display it says so and stops before installing or building.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

jobs=${XWD_JOBS:-$(nproc)}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "run.sh: XWD_JOBS must be a positive whole number of build jobs, not '$jobs'" >&2
  exit 2
fi

# Whether the display the game would open is there: the X server of DISPLAY
# answers, or the compositor's socket of WAYLAND_DISPLAY exists. Needs no
# package that may still be missing: without xdpyinfo the X server's socket
# is looked for (a local display) or connected to (one over TCP).
x_server_answers() {
  if command -v xdpyinfo >/dev/null 2>&1; then
    timeout 10 xdpyinfo >/dev/null 2>&1
    return
  fi
  local host=${DISPLAY%:*} rest=${DISPLAY##*:} n
  n=${rest%%.*}
  [[ "$n" =~ ^[0-9]+$ ]] || return 1
  if [ -z "$host" ] || [ "$host" = unix ]; then
    [ -S "/tmp/.X11-unix/X$n" ]
  else
    timeout 3 bash -c 'exec 3<>"/dev/tcp/$1/$2"' _ "$host" $((6000 + n)) 2>/dev/null
  fi
}
have_display() {
  if [ -n "${DISPLAY:-}" ] && x_server_answers; then
    return 0
  fi
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    local socket=$WAYLAND_DISPLAY
    [[ "$socket" == /* ]] || socket=${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/$socket
    [ -S "$socket" ] && return 0
  fi
  return 1
}
if ! have_display; then
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display: the display ${DISPLAY:-$WAYLAND_DISPLAY} does not answer;" \
      "set DISPLAY to a running X server (or run under Xvfb) to start the game" >&2
  else
    echo "run.sh: no display: set DISPLAY to an X server (or run under Xvfb) to start the game" >&2
  fi
  exit 1
fi

bash "$top/scripts/setup.sh"
# The play preset builds everything that installs, and no tests or benchmarks.
cmake --preset play -S "$top" >/dev/null
cmake --build "$top/build/play" -j"$jobs"
cmake --install "$top/build/play" --prefix "$top/build/play/install" >/dev/null
puzzle=${1:-${XDG_DATA_HOME:-$HOME/.local/share}/Wordlatch32/Puzzles/Sunday.xwd}
exec "$top/build/play/install/bin/wordlatch5game" "$puzzle"
