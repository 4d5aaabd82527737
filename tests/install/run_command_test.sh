#!/usr/bin/env bash
# The run and test commands before they install or build anything: without a
# display the run command says "no display" and stops (whether xdpyinfo is
# there to ask the X server or only its socket can tell), with one it builds
# with XWD_JOBS jobs (one per core by default) and starts the game; a job
# count that is no positive whole number stops either command with status 2.
# Both run on a copy of the scripts, with stand-ins for cmake, the package
# tools and the game that note every call, and no other program on PATH.
# Usage: run_command_test.sh SOURCE_DIR
. "$(dirname "$0")/lib.sh"
source=$1
make_home

tree=$tmp/tree
mkdir -p "$tree/scripts" "$tree/build/play/install/bin"
cp "$source"/scripts/{run.sh,test.sh,setup.sh,packages.txt} "$tree/scripts/"
calls=$tmp/calls

# The programs the scripts may use; everything else is missing.
bin=$tmp/bin
mkdir "$bin"
for tool in bash env dirname nproc id grep cat timeout mkdir rm mktemp seq sleep chmod; do
  ln -s "$(command -v "$tool")" "$bin/$tool"
done
# program FOLDER NAME SHELL COMMANDS: a stand-in running the commands.
program() {
  mkdir -p "$1"
  printf '#!/bin/bash\n%s\n' "$3" >"$1/$2"
  chmod +x "$1/$2"
}
# stub FOLDER NAME: a stand-in that notes its call.
stub() { program "$1" "$2" "echo \"$2 \$*\" >>\"$calls\""; }
for tool in cmake ctest apt-get sudo Xvfb pulseaudio; do stub "$bin" "$tool"; done
program "$bin" dpkg-query 'echo "install ok installed"'
stub "$tree/build/play/install/bin" wordlatch5game
# xdpyinfo that finds the X server, and one that does not.
program "$tmp/answers" xdpyinfo 'exit 0'
program "$tmp/silent" xdpyinfo 'exit 1'
answers=$tmp/answers:$bin silent=$tmp/silent:$bin

# A local display number with no X server, and a compositor's socket.
free=
for n in $(seq 900 999); do
  [ -e "/tmp/.X11-unix/X$n" ] || { free=$n; break; }
done
[ -n "$free" ] || fail "no free display number"
mkdir -p "$tmp/run"
wayland=
if command -v python3 >/dev/null; then
  python3 -c 'import socket,sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$tmp/run/wayland-7"
  wayland=WAYLAND_DISPLAY=wayland-7
fi
cores=$(nproc)

# script | expected status | expected on stderr ("" for nothing) | build jobs expected
# ("-" for no call at all) | environment (PATH=$bin unless named)
cases=(
  "run.sh|1|run.sh: no display: set DISPLAY|-|"
  "run.sh|1|run.sh: no display|-|DISPLAY=:$free"
  "run.sh|1|run.sh: no display|-|DISPLAY=unix:$free.0"
  "run.sh|1|run.sh: no display|-|DISPLAY=127.0.0.1:$free"
  "run.sh|1|run.sh: no display|-|DISPLAY=:$free PATH=$silent"
  "run.sh|1|run.sh: no display|-|WAYLAND_DISPLAY=wayland-9"
  "run.sh|1|run.sh: no display|-|WAYLAND_DISPLAY=$tmp/run/wayland-9 DISPLAY=:$free"
  "run.sh|0||$cores|DISPLAY=:$free PATH=$answers"
  "run.sh|0||$cores|DISPLAY=:$free PATH=$answers XWD_JOBS="
  "run.sh|0||3|DISPLAY=:$free PATH=$answers XWD_JOBS=3"
  "run.sh|0||12|DISPLAY=:$free PATH=$answers XWD_JOBS=12"
  "run.sh|2|run.sh: XWD_JOBS must be a positive whole number|-|DISPLAY=:$free PATH=$answers XWD_JOBS=0"
  "run.sh|2|not '-4'|-|DISPLAY=:$free PATH=$answers XWD_JOBS=-4"
  "run.sh|2|not '4x'|-|XWD_JOBS=4x"
  "test.sh|2|test.sh: XWD_JOBS must be a positive whole number|-|XWD_JOBS=0"
  "test.sh|2|not '1.5'|-|XWD_JOBS=1.5"
  "test.sh|2|not 'all'|-|XWD_JOBS=all"
)
[ -z "$wayland" ] || cases+=("run.sh|0||2|$wayland XWD_JOBS=2")
# On the test display: found through xdpyinfo, and through its socket alone.
if [ -n "${XWD_TEST_DISPLAY:-}" ]; then
  cases+=("run.sh|0||$cores|DISPLAY=$XWD_TEST_DISPLAY")
  if command -v xdpyinfo >/dev/null; then
    mkdir "$tmp/x11-utils"
    ln -s "$(command -v xdpyinfo)" "$tmp/x11-utils/xdpyinfo"
    cases+=("run.sh|0||$cores|DISPLAY=$XWD_TEST_DISPLAY PATH=$tmp/x11-utils:$bin")
    cases+=("run.sh|1|run.sh: no display|-|DISPLAY=:$free PATH=$tmp/x11-utils:$bin")
  fi
fi

for c in "${cases[@]}"; do
  IFS='|' read -r script status message jobs environment <<<"$c"
  read -r -a vars <<<"$environment"
  rm -f "$calls"
  set +e
  env -i PATH="$bin" HOME="$HOME" XDG_RUNTIME_DIR="$tmp/run" "${vars[@]}" \
    bash "$tree/scripts/$script" >"$tmp/out" 2>"$tmp/err"
  got=$?
  set -e
  what="$script with ${environment:-no display}"
  [ "$got" -eq "$status" ] || fail "$what: status $got, not $status: $(cat "$tmp/err")"
  if [ -z "$message" ]; then
    [ ! -s "$tmp/err" ] || fail "$what: said $(cat "$tmp/err")"
  else
    grep -qF -- "$message" "$tmp/err" || fail "$what: said '$(cat "$tmp/err")', not '$message'"
  fi
  if [ "$jobs" = - ]; then
    [ ! -e "$calls" ] || fail "$what: ran $(cat "$calls")"
  else
    expected="cmake --preset play -S $tree
cmake --build $tree/build/play -j$jobs
cmake --install $tree/build/play --prefix $tree/build/play/install
wordlatch5game $HOME/.local/share/Wordlatch32/Puzzles/Sunday.xwd"
    [ "$(cat "$calls")" = "$expected" ] || fail "$what: ran $(cat "$calls"), not $expected"
  fi
done
