#!/usr/bin/env bash
# A short, bounded fuzzing run of the puzzle model and the converter. $1: the
# fuzz build folder.
# Fails when the fuzzer finds a crash, a sanitizer report or a broken check;
# the input that caused it is left in that folder as crash-* or similar.
set -euo pipefail
build=${1:?usage: fuzz/run.sh BUILD_DIR}
seconds=${XWD_FUZZ_SECONDS:-45}
bin="$build/fuzz/fuzz_model"
[ -x "$bin" ] || { echo "fuzz/run.sh: no $bin; build the fuzz preset first" >&2; exit 1; }

corpus=$(mktemp -d /tmp/xwd-fuzz.XXXXXX)
trap 'rm -rf "$corpus"' EXIT
cp "$build"/fuzz/seeds/*.xwd "$corpus"/ 2>/dev/null || true
head -c 14156 /dev/zero >"$corpus/zero"
head -c 14156 /dev/zero | tr '\0' '\333' >"$corpus/blocks"   # every byte BlockChar
printf 'grid:\nAB\nC#\nclues:\n1A x\n1D y\n' >"$corpus/source"

"$bin" -max_total_time="$seconds" -max_len=14156 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$build/" "$corpus" 2>"$build/fuzz.log" || {
  tail -60 "$build/fuzz.log" >&2
  exit 1
}
grep -E "^(stat::number_of_executed_units|Done)" "$build/fuzz.log" || tail -3 "$build/fuzz.log"

# The converter's readers, seeded with the fixture files and the sample puzzles.
bin="$build/fuzz/fuzz_convert"
if [ -x "$bin" ]; then
  corpus=$(mktemp -d /tmp/xwd-fuzz-convert.XXXXXX)
  trap 'rm -rf "$corpus"' EXIT
  cp "$build"/fuzz/convert_seeds/* "$build"/fuzz/seeds/*.xwd "$corpus"/ 2>/dev/null || true
  "$bin" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/" "$corpus" 2>"$build/fuzz_convert.log" || {
    tail -60 "$build/fuzz_convert.log" >&2
    exit 1
  }
  grep -E "^(stat::number_of_executed_units|Done)" "$build/fuzz_convert.log" || tail -3 "$build/fuzz_convert.log"
fi
