#!/usr/bin/env bash
# Installs what is missing, builds the game, installs it into
# build/release/install and starts the installed program as the desktop's
# menu does: it makes the player's own puzzles folder
# (~/.local/share/Wordlatch32/Puzzles), whose first start unpacks the sample
# puzzles, and starts there. Opens the puzzle given (relative to the current
# folder) or else the sample Sunday.xwd. The source tree is never written to.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"
cmake --preset release -S "$top" >/dev/null
cmake --build "$top/build/release" -j"$(nproc)" --target wordlatch5game wordlatch-convert xwd_sound xwd_data xwd_manpage
cmake --install "$top/build/release" --prefix "$top/build/release/install" >/dev/null
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display; start the game from a desktop session" >&2
  exit 1
fi
puzzle=${1:-${XDG_DATA_HOME:-$HOME/.local/share}/Wordlatch32/Puzzles/Sunday.xwd}
exec "$top/build/release/install/bin/wordlatch5game" "$puzzle"
