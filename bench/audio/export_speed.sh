#!/usr/bin/env bash
# Export speed, with hyperfine, on 2000 letters of random five-letter groups at 20 wpm and
# 48000 Hz:
# - MP3: ritmora-cw beside ebook2cw (Debian's text-to-CW converter, through LAME as well),
#   each writing one MP3 file of the text in one run;
# - WAV: ritmora-cw alone, and beside an earlier ritmora-cw when one is given (for instance
#   one built from the commit before a change to the render processor).
# Usage: bench/audio/export_speed.sh [build-dir] [earlier-ritmora-cw]
set -euo pipefail
bash "$(dirname "$0")/../../scripts/install-packages.sh" hyperfine ebook2cw
build=$(realpath "${1:-build}")
cw="$build/src/audio/ritmora-cw"
earlier=${2:+$(realpath "$2")}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# ebook2cw writes its configuration under $HOME on its first run: keep it in here.
export HOME="$work"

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

# ebook2cw splits its output at chapter marks; the text has none, so it writes one file.
ebook2cw -w 20 -s 48000 -o ebook <groups.txt >/dev/null 2>&1
"$cw" --wpm 20 --rate 48000 -o out.mp3 <groups.txt
printf 'MP3 sizes: ritmora-cw %s bytes, ebook2cw %s bytes\n' "$(stat -c %s out.mp3)" \
  "$(cat ebook*.mp3 | wc -c)"

report() {
  # command,mean,stddev,median,user,system,min,max
  awk -F, -v audio="$audio_seconds" 'NR > 1 {
    printf "%s: mean %.1f ms, %.0f x real time\n", $1, $2 * 1000, audio / $2
  }' "$1"
}

echo "== MP3"
hyperfine --warmup 2 --runs 10 --export-csv mp3.csv \
  -n 'ritmora-cw (MP3)' "'$cw' --wpm 20 --rate 48000 -o out.mp3 <groups.txt" \
  -n 'ebook2cw (MP3)' "ebook2cw -w 20 -s 48000 -o ebook <groups.txt >/dev/null 2>&1"
report mp3.csv

echo "== WAV"
wav=(-n 'ritmora-cw (WAV)' "'$cw' --wpm 20 --rate 48000 -o out.wav <groups.txt")
if [ -n "$earlier" ]; then
  wav+=(-n 'earlier ritmora-cw (WAV)' "'$earlier' --wpm 20 --rate 48000 -o before.wav <groups.txt")
fi
hyperfine --warmup 2 --runs 10 --export-csv wav.csv "${wav[@]}"
report wav.csv
if [ -n "$earlier" ]; then
  cmp -s out.wav before.wav && echo "the two WAV files are the same" ||
    echo "the two WAV files differ"
fi
