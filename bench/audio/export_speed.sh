#!/usr/bin/env bash
# Export speed: ritmora-cw against ebook2cw (Debian's text-to-CW converter, which writes
# MP3) on 2000 letters of random five-letter groups at 20 wpm and 48000 Hz, with hyperfine.
# Usage: bench/audio/export_speed.sh [build-dir]
set -euo pipefail
build=$(realpath "${1:-build}")
cw="$build/src/audio/ritmora-cw"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# 400 groups of five letters from a fixed seed, one line.
python3 - >groups.txt <<'PY'
import random
random.seed(2026)
letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
print(" ".join("".join(random.choice(letters) for _ in range(5)) for _ in range(400)))
PY
printf 'text: %s letters in %s groups\n' "$(tr -cd 'A-Z' <groups.txt | wc -c)" \
  "$(wc -w <groups.txt)"

"$cw" --wpm 20 --rate 48000 -o out.wav <groups.txt
samples=$(( ($(stat -c %s out.wav) - 44) / 2 ))
audio_seconds=$(python3 -c "print($samples / 48000)")
printf 'audio: %s s\n' "$audio_seconds"

hyperfine --warmup 2 --runs 10 --export-json result.json \
  -n ritmora-cw "'$cw' --wpm 20 --rate 48000 -o out.wav <groups.txt" \
  -n 'ebook2cw (MP3)' "ebook2cw -w 20 -s 48000 -o ebook <groups.txt >/dev/null 2>&1"

python3 - "$audio_seconds" <<'PY'
import json, sys
audio = float(sys.argv[1])
for r in json.load(open("result.json"))["results"]:
    print(f'{r["command"]}: mean {r["mean"]*1000:.1f} ms, {audio / r["mean"]:.0f} x real time')
PY
