#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it on a bundled puzzle.
# The bundled puzzle book goes into the player's own puzzle folder, where the
# game's first start unpacks it; the source tree is never written to.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"
cmake --preset release -S "$top" >/dev/null
cmake --build "$top/build/release" -j"$(nproc)" --target wordlatch5game xwd_data
puzzles="${XDG_DATA_HOME:-$HOME/.local/share}/Wordlatch32/Puzzles"
mkdir -p "$puzzles"
if ! ls "$puzzles"/*.xwd >/dev/null 2>&1 && [ ! -e "$puzzles/WordlatchPuzzles.book" ]; then
  cp "$top/build/release/data/WordlatchPuzzles.book" "$top/build/release/data/WordlatchPuzzles.list" "$puzzles/"
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display; start the game from a desktop session" >&2
  exit 1
fi
cd "$puzzles"
exec "$top/build/release/src/wordlatch5game" "${1:-Sunday.xwd}"
