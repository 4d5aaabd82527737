#!/usr/bin/env bash
# Start-up of the game beside an empty Qt main window with the game's menu
# bar: the time from launch to the first painting of the window (the
# programs name that moment themselves, XWD_STARTUP_PROBE=1, and the launcher
# xwd_startup_launch starts the clock before it starts them) and the peak
# memory. Three programs take turns, RUNS rounds (default 11): the empty
# window, the game on its logo window, the game started on a 23 by 23 puzzle
# of 170 words. Each run has a fresh private HOME and folder on an X display
# of its own (Xvfb, with openbox when it is installed). Prints median, minimum and maximum of each; with
# valgrind installed (CALLGRIND=0 leaves it out) also the instructions each
# program runs in one start (to its first painting, then it quits), which a
# busy machine does not change.
#   usage: measure_startup.sh [BUILD_DIR]      (a Release build is meant)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$top/build/release}" && pwd)
game=$build/src/wordlatch5game
minimal=$build/bench/startup/xwd_minimal_window
launch=$build/bench/startup/xwd_startup_launch
maker=$build/bench/startup/xwd_bench_puzzle
runs=${RUNS:-11}
[ "$runs" -ge 11 ] || { echo "RUNS must be at least 11" >&2; exit 2; }
for p in "$game" "$minimal" "$launch" "$maker"; do
  [ -x "$p" ] || { echo "missing $p: build the targets wordlatch5game xwd_minimal_window xwd_startup_launch xwd_bench_puzzle" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
"$maker" "$work/Big.xwd"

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
  # A window manager, as on a desktop: it maximises the game's window when a
  # puzzle opens, so the start on the puzzle paints its grid and clue list
  # at full size (XWD_BENCH_WM=0 measures without one).
  if [ "${XWD_BENCH_WM:-1}" != 0 ] && command -v openbox >/dev/null; then
    DISPLAY="$display" openbox --sm-disable >/dev/null 2>&1 &
    wm_pid=$!
    sleep 0.5
  fi
fi

# run [TOOL...] -- PROGRAM [ARGS...]: one start in a fresh folder; prints the
# launcher's "milliseconds kilobytes".
run() {
  local dir
  dir=$(mktemp -d "$work/run.XXXX")
  mkdir -p "$dir/home" "$dir/config" "$dir/data" "$dir/runtime"
  chmod 700 "$dir/runtime"
  cp "$work/Big.xwd" "$dir/"
  (cd "$dir" && env -i PATH="$PATH" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
      HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" \
      XDG_RUNTIME_DIR="$dir/runtime" XWD_STARTUP_PROBE=1 "$@" 2>"$dir/err") ||
    { echo "run of $* failed:" >&2; cat "$dir/err" >&2; exit 1; }
}

names=(minimal logo puzzle23)
start() {
  case $1 in
    minimal) run "$launch" "$minimal" ;;
    logo) run "$launch" "$game" ;;
    puzzle23) run "$launch" "$game" Big.xwd ;;
  esac
}
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for name in "${names[@]}"; do start "$name" >/dev/null; done # warm the file cache
for _ in $(seq "$runs"); do
  for name in "${names[@]}"; do start "$name" >>"$work/$name"; done
done

# stats FILE COLUMN: median min max
stats() {
  cut -d' ' -f"$2" "$1" | sort -g | awk '{ a[NR] = $1 } END {
    m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
    printf "%s %s %s\n", m, a[1], a[NR] }'
}
echo "runs: $runs each, alternating; window manager: $([ -n "$wm_pid" ] && echo openbox || echo none); load before: $load_before, after: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-9s %24s %30s\n' "" "first paint ms (min-max)" "peak KiB (min-max)"
for name in "${names[@]}"; do
  read -r tm tl th < <(stats "$work/$name" 1)
  read -r km kl kh < <(stats "$work/$name" 2)
  printf '%-9s %8.1f (%6.1f - %6.1f) %10d (%8d - %8d)\n' "$name" "$tm" "$tl" "$th" "$km" "$kl" "$kh"
  eval "${name}_ms=$tm ${name}_kb=$km"
done

if [ "${CALLGRIND:-1}" != 0 ] && command -v valgrind >/dev/null; then
  echo "instructions of one run, to the first painting and out (callgrind):"
  for name in "${names[@]}"; do
    out=$work/cg.$name
    case $name in
      minimal) run valgrind --tool=callgrind --callgrind-out-file="$out.%p" "$minimal" >/dev/null ;;
      logo) run valgrind --tool=callgrind --callgrind-out-file="$out.%p" "$game" >/dev/null ;;
      puzzle23) run valgrind --tool=callgrind --callgrind-out-file="$out.%p" "$game" Big.xwd >/dev/null ;;
    esac
    # The program's own process (helpers it may start are left out).
    total=$(for f in "$out".*; do grep -h '^summary:' "$f" | awk '{ print $2 }'; done | sort -n | tail -1)
    printf '%-9s %14s\n' "$name" "$total"
  done
fi

awk -v gm="$logo_ms" -v mm="$minimal_ms" -v gk="$logo_kb" -v mk="$minimal_kb" -v bm="$puzzle23_ms" 'BEGIN {
  t = gm / mm; m = gk / mk; d = bm - gm
  printf "logo / minimal: time %.2f, memory %.2f (targets <= 1.10); puzzle23 - logo: %.1f ms (target <= 15)\n", t, m, d
  exit (t <= 1.10 && m <= 1.10 && d <= 15) ? 0 : 3
}'
