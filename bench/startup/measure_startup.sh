#!/usr/bin/env bash
# Start-up time and peak memory of the game beside a Qt Widgets program that
# only shows an empty main window. Each program runs RUNS times (default 15)
# in a fresh private HOME and folder, on an X display of its own (Xvfb), and
# quits once its window is painted and idle (XWD_STARTUP_PROBE=1). Prints the
# median wall time from launch to exit and the median peak resident memory.
#   usage: measure_startup.sh [BUILD_DIR]      (a Release build is meant)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$top/build/release}" && pwd)
game=$build/src/wordlatch5game
minimal=$build/bench/startup/xwd_minimal_window
runs=${RUNS:-15}
for p in "$game" "$minimal"; do
  [ -x "$p" ] || { echo "missing $p: build the targets wordlatch5game and xwd_minimal_window" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

display=${XWD_BENCH_DISPLAY:-}
if [ -z "$display" ]; then
  for n in $(seq 91 120); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
  done
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.05
  done
fi

# run PROGRAM: prints "milliseconds kilobytes" for one start.
run() {
  local dir
  dir=$(mktemp -d "$work/run.XXXX")
  mkdir -p "$dir/home" "$dir/config" "$dir/data" "$dir/runtime"
  chmod 700 "$dir/runtime"
  local t0 t1
  t0=$(date +%s%N)
  (cd "$dir" && env -i PATH="$PATH" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
      HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" \
      XDG_RUNTIME_DIR="$dir/runtime" XWD_STARTUP_PROBE=1 \
      /usr/bin/time -f "%M" -o "$dir/mem" "$1" >/dev/null 2>"$dir/err") ||
    { echo "run of $1 failed:" >&2; cat "$dir/err" >&2; exit 1; }
  t1=$(date +%s%N)
  echo "$(( (t1 - t0) / 1000000 )) $(cat "$dir/mem")"
}

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : int((a[NR / 2] + a[NR / 2 + 1]) / 2) }'; }

measure() {
  local name=$1 program=$2 out=$work/$1
  run "$program" >/dev/null # warm the file cache
  for _ in $(seq "$runs"); do run "$program"; done >"$out"
  echo "$name $(cut -d' ' -f1 "$out" | median) $(cut -d' ' -f2 "$out" | median)"
}

read -r _ min_ms min_kb < <(measure minimal "$minimal")
read -r _ game_ms game_kb < <(measure game "$game")
printf '%-8s %8s %10s\n' "" "time ms" "peak KiB"
printf '%-8s %8d %10d\n' minimal "$min_ms" "$min_kb" game "$game_ms" "$game_kb"
awk -v gm="$game_ms" -v mm="$min_ms" -v gk="$game_kb" -v mk="$min_kb" 'BEGIN {
  t = gm / mm; m = gk / mk
  printf "ratio    %8.2f %10.2f   (targets: time <= 1.50, memory <= 1.30)\n", t, m
  exit (t <= 1.5 && m <= 1.3) ? 0 : 3
}'
