#!/usr/bin/env bash
# Export speed: ritmora-cw against ebook2cw (Debian's text-to-CW converter, which writes
# MP3) on 2000 letters of random five-letter groups at 20 wpm and 48000 Hz, with hyperfine.
# Usage: bench/audio/export_speed.sh [build-dir]
set -euo pipefail
bash "$(dirname "$0")/../../scripts/install-packages.sh" hyperfine ebook2cw
build=$(realpath "${1:-build}")
cw="$build/src/audio/ritmora-cw"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# 400 groups of five letters from a fixed seed, on one line.
awk 'BEGIN {
  srand(2026); letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
  for (g = 0; g < 400; g++) {
    group = ""
    for (i = 0; i < 5; i++) group = group substr(letters, int(rand() * 26) + 1, 1)
    printf "%s%s", (g ? " " : ""), group
  }
  print ""
}' >groups.txt
printf 'text: %s letters in %s groups\n' "$(tr -cd 'A-Z' <groups.txt | wc -c)" \
  "$(wc -w <groups.txt)"

"$cw" --wpm 20 --rate 48000 -o out.wav <groups.txt
audio_seconds=$(awk -v bytes="$(stat -c %s out.wav)" 'BEGIN { printf "%.2f", (bytes - 44) / 2 / 48000 }')
printf 'audio: %s s at 48000 Hz\n' "$audio_seconds"

hyperfine --warmup 2 --runs 10 --export-csv result.csv \
  -n ritmora-cw "'$cw' --wpm 20 --rate 48000 -o out.wav <groups.txt" \
  -n 'ebook2cw (MP3)' "ebook2cw -w 20 -s 48000 -o ebook <groups.txt >/dev/null 2>&1"

# command,mean,stddev,median,user,system,min,max
awk -F, -v audio="$audio_seconds" 'NR > 1 {
  printf "%s: mean %.1f ms, %.0f x real time\n", $1, $2 * 1000, audio / $2
}' result.csv
