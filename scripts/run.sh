#!/usr/bin/env bash
# Installs what is missing, builds the game, installs it into
# build/play/install and starts the installed program as the desktop's
# menu does: it makes the player's own puzzles folder
# (~/.local/share/Wordlatch32/Puzzles), whose first start unpacks the sample
# puzzles, and starts there. Opens the puzzle given (relative to the current
# folder) or else the sample Sunday.xwd. The source tree is never written to.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"
# The play preset builds everything that installs, and no tests or benchmarks.
cmake --preset play -S "$top" >/dev/null
cmake --build "$top/build/play" -j"$(nproc)"
cmake --install "$top/build/play" --prefix "$top/build/play/install" >/dev/null
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display; start the game from a desktop session" >&2
  exit 1
fi
puzzle=${1:-${XDG_DATA_HOME:-$HOME/.local/share}/Wordlatch32/Puzzles/Sunday.xwd}
exec "$top/build/play/install/bin/wordlatch5game" "$puzzle"
