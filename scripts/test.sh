#!/usr/bin/env bash
# Installs what is missing, builds with the address and undefined-behaviour
# sanitizers and warnings as errors, starts the services the tests need (a
# virtual X server, a sound server with a null sink, a private print
# spooler, a private accessibility bus) and runs every test,
# then a short fuzzing run of the puzzle model.
# XWD_JOBS: how many build and test jobs run at once (default: one per core);
# XWD_CTEST_ARGS, when set, replaces the test jobs' argument.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=${XWD_JOBS:-$(nproc)}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "test.sh: XWD_JOBS must be a positive whole number of build and test jobs, not '$jobs'" >&2
  exit 2
fi
bash "$top/scripts/setup.sh"

cmake --preset asan -S "$top" >/dev/null
cmake --build "$top/build/asan" -j"$jobs"
# The package test packs the play preset's build, as the package is shipped.
cmake --preset play -S "$top" >/dev/null
cmake --build "$top/build/play" -j"$jobs"

svc=$(mktemp -d /tmp/xwd-services.XXXXXX)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "${PULSE_PID:-}" ] && kill "$PULSE_PID" 2>/dev/null || true
  [ -n "${SPOOLER_DIR:-}" ] && bash "$top/scripts/print_spooler.sh" stop "$SPOOLER_DIR" || true
  [ -n "${A11Y_DIR:-}" ] && bash "$top/scripts/a11y_bus.sh" stop "$A11Y_DIR" || true
  rm -rf "$svc"
}
trap cleanup EXIT

# A virtual X server for the end-to-end tests (the unit tests run offscreen).
for n in $(seq 90 120); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$svc/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.05; done
# A window manager, so that the game's window maximises as on a desktop.
DISPLAY="$display" openbox --sm-disable >"$svc/openbox.log" 2>&1 &
pids+=($!)
export XWD_TEST_DISPLAY="$display"

# A sound server with a null sink named "probe" that tests can record.
mkdir -p "$svc/pulse-home" "$svc/pulse-run"
chmod 700 "$svc/pulse-run"
export XWD_TEST_PULSE_SERVER="unix:$svc/pulse-run/pulse/native"
HOME="$svc/pulse-home" XDG_RUNTIME_DIR="$svc/pulse-run" \
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --log-target=stderr \
  --load=module-native-protocol-unix --load="module-null-sink sink_name=probe" \
  >"$svc/pulse.log" 2>&1 &
PULSE_PID=$!
for _ in $(seq 100); do [ -S "$svc/pulse-run/pulse/native" ] && break; sleep 0.05; done

# A private print spooler whose default printer writes PDF files (its own
# configuration and socket under $svc; stopped at the end).
if [ -x /usr/sbin/cupsd ] && [ -x /usr/lib/cups/backend/cups-pdf ] && [ -w /etc/cups ]; then
  chmod 711 "$svc" # its filters run as the user lp and pass through this folder
  eval "$(bash "$top/scripts/print_spooler.sh" start "$svc/spooler")"
  SPOOLER_DIR="$svc/spooler"
else
  echo "test.sh: no print spooler (cups and printer-driver-cups-pdf as root); the printer tests skip" >&2
fi

# A private accessibility bus: a session bus of its own with the desktop's
# accessibility bus launcher on it (its sockets under $svc; stopped at the
# end), for the test that reads the game as a screen reader does.
A11Y_DIR="$svc/a11y"
a11y_env=$(bash "$top/scripts/a11y_bus.sh" start "$A11Y_DIR")
eval "$a11y_env"
export XWD_TEST_A11Y_BUS

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$top/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# XWD_CTEST_ARGS replaces the job count, e.g. "-j2 --repeat until-fail:3".
read -r -a ctest_args <<<"${XWD_CTEST_ARGS:--j$jobs}"
ctest --test-dir "$top/build/asan" --output-on-failure "${ctest_args[@]}"

# A short fuzzing run over the model, the settings file and the converter
# with the sanitizers on (XWD_FUZZ_SECONDS each).
if [ -f "$top/fuzz/CMakeLists.txt" ] && grep -q add_executable "$top/fuzz/CMakeLists.txt"; then
  cmake --preset fuzz -S "$top" >/dev/null
  cmake --build "$top/build/fuzz" -j"$jobs"
  bash "$top/fuzz/run.sh" "$top/build/fuzz"
fi
