#!/usr/bin/env bash
# Makes the game's sound clips in resources/sounds: RIFF WAVE, PCM, mono,
# 8 bits, 11025 Hz (the solved fanfare 22050 Hz). Needs sox and espeak-ng.
#   WAVE_1  revert swoosh            WAVE_2  solved fanfare
#   WAVE_3  incorrect-answer tone    WAVE_6  spoken revert message
#   WAVE_7  error buzz
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out="$top/resources/sounds"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"

# Repeatable output (-R), no dither noise (-D), so the clips rebuild identically.
sx() { sox -R -D "$@"; }
# Final form: mono, 8-bit unsigned PCM at the given rate, peak at -1 dBFS.
finish() { sx "$1" -c 1 -b 8 -e unsigned-integer "$3" gain -6 rate "$2" norm -1; }

# Error buzz: a short, rough low square tone.
sx -n -r 44100 -c 1 "$tmp/buzz.wav" synth 0.17 square 165 square 171 remix - \
  gain -8 lowpass 2500 fade l 0.005 0.17 0.04
finish "$tmp/buzz.wav" 11025 "$out/WAVE_7.wav"

# Solved fanfare: a rising arpeggio, then a held major chord.
note() { sx -n -r 44100 -c 1 "$tmp/$1.wav" synth "$2" pluck "$3" pluck "$4" remix - gain -3 fade l 0.005 "$2" 0.05; }
note n1 0.16 G4 G3
note n2 0.16 C5 C4
note n3 0.16 E5 E4
note n4 0.30 G5 G4
note n5 0.16 E5 E4
sx -n -r 44100 -c 1 "$tmp/chord.wav" synth 1.6 pluck C5 pluck E5 pluck G5 pluck C6 remix - \
  tremolo 5 20 fade l 0.01 1.6 0.8
sx "$tmp/n1.wav" "$tmp/n2.wav" "$tmp/n3.wav" "$tmp/n4.wav" "$tmp/n5.wav" "$tmp/chord.wav" \
  "$tmp/fanfare.wav" gain -6 reverb 30
finish "$tmp/fanfare.wav" 22050 "$out/WAVE_2.wav"

# Incorrect: two falling, muted notes ("uh-oh").
sx -n -r 44100 -c 1 "$tmp/low1.wav" synth 0.35 sawtooth 392 lowpass 900 fade l 0.01 0.35 0.08
sx -n -r 44100 -c 1 "$tmp/low2.wav" synth 0.65 sawtooth 294 lowpass 700 fade l 0.01 0.65 0.35
sx "$tmp/low1.wav" "$tmp/low2.wav" "$tmp/wrong.wav"
finish "$tmp/wrong.wav" 11025 "$out/WAVE_3.wav"

# Revert swoosh: band-passed noise that swells and fades, with a falling sweep.
sx -n -r 44100 -c 1 "$tmp/noise.wav" synth 0.7 pinknoise band -n 1400 900 fade h 0.3 0.7 0.4
sx -n -r 44100 -c 1 "$tmp/sweep.wav" synth 0.7 sine 900-250 vol 0.25 fade h 0.3 0.7 0.4
sx -m "$tmp/noise.wav" "$tmp/sweep.wav" "$tmp/swoosh.wav"
finish "$tmp/swoosh.wav" 11025 "$out/WAVE_1.wav"

# Spoken revert message.
espeak-ng -v en-us -s 165 -w "$tmp/speech.wav" "Reverting to the last saved puzzle."
finish "$tmp/speech.wav" 11025 "$out/WAVE_6.wav"

for f in WAVE_1 WAVE_2 WAVE_3 WAVE_6 WAVE_7; do
  printf '%s: %s Hz, %s s\n' "$f" "$(soxi -r "$out/$f.wav")" "$(soxi -D "$out/$f.wav")"
done
