#!/usr/bin/env bash
# Export speed, with hyperfine, on one core (taskset), on 20 kB of prose (words of Portuguese
# from a fixed seed, in sentences) at 20 wpm, 600 Hz and 48000 Hz:
# - MP3 and Ogg Vorbis: ritmora-cw beside ebook2cw (Debian's text-to-CW converter, through
#   LAME and libvorbis as well, at its own encoder settings: MP3 CBR 16 kbit/s, which LAME
#   raises to 32 at 48000 Hz, algorithm quality 5), each writing one file of the text;
# - WAV: ritmora-cw alone, and beside an earlier ritmora-cw when one is given (for instance
#   one built from the commit before a change to the render processor).
# Usage: bench/audio/export_speed.sh [build-dir] [earlier-ritmora-cw] [runs]
set -euo pipefail
bash "$(dirname "$0")/../../scripts/install-packages.sh" hyperfine ebook2cw
build=$(realpath "${1:-build}")
cw="$build/src/audio/ritmora-cw"
earlier=${2:+$(realpath "$2")}
runs=${3:-5}
# The last core, for every program alike.
core=$(($(nproc) - 1))
one_core="taskset -c $core"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# ebook2cw writes its configuration under $HOME on its first run: keep it in here.
export HOME="$work"

# About 20 kB of prose, in lines of some 70 characters.
awk 'BEGIN {
  srand(2026)
  n = split("o a de que e do da em um para com nao uma os no se na por mais as dos como mas " \
    "foi ao ele das tem seu sua ou ser quando muito ha nos ja esta eu tambem so pelo pela ate " \
    "isso ela entre era depois sem mesmo aos ter seus quem nas me esse eles estao voce tinha " \
    "foram essa num nem suas meu minha numa pelos elas havia seja qual sera tenho lhe deles " \
    "radio antena sinal onda frequencia estacao operador contato amador morse codigo " \
    "telegrafo chamada resposta manha tarde noite cidade casa rua mar rio serra campo tempo " \
    "vento chuva sol", w, " ")
  bytes = 0; line = ""
  while (bytes < 20000) {
    len = 6 + int(rand() * 12); s = ""
    for (i = 0; i < len; i++) s = s (i ? " " : "") w[int(rand() * n) + 1]
    s = toupper(substr(s, 1, 1)) substr(s, 2) (rand() < 0.2 ? "?" : ".")
    line = line (line ? " " : "") s
    if (length(line) > 70) { print line; bytes += length(line) + 1; line = "" }
  }
}' >groups.txt
printf 'text: %s bytes of prose, %s words\n' "$(wc -c <groups.txt)" "$(wc -w <groups.txt)"

"$cw" --wpm 20 --rate 48000 -o out.wav <groups.txt
audio_seconds=$(awk -v bytes="$(stat -c %s out.wav)" 'BEGIN { printf "%.2f", (bytes - 44) / 2 / 48000 }')
printf 'audio: %s s at 48000 Hz\n' "$audio_seconds"

# ebook2cw splits its output at chapter marks; the text has none, so it writes one file.
"$cw" --wpm 20 --rate 48000 -o out.mp3 <groups.txt
"$cw" --wpm 20 --rate 48000 -o out.ogg <groups.txt
ebook2cw -w 20 -s 48000 -o ebook <groups.txt >/dev/null 2>&1
ebook2cw -O -w 20 -s 48000 -o ebook <groups.txt >/dev/null 2>&1
printf 'MP3 sizes: ritmora-cw %s bytes, ebook2cw %s bytes\n' "$(stat -c %s out.mp3)" \
  "$(cat ebook*.mp3 | wc -c)"
printf 'Ogg sizes: ritmora-cw %s bytes, ebook2cw %s bytes\n' "$(stat -c %s out.ogg)" \
  "$(cat ebook*.ogg | wc -c)"

report() {
  # command,mean,stddev,median,user,system,min,max
  awk -F, -v audio="$audio_seconds" 'NR > 1 {
    printf "%s: mean %.2f s, %.0f x real time\n", $1, $2, audio / $2
    mean[NR] = $2
  } END { if (mean[3]) printf "ratio: ritmora-cw %.2f x as fast\n", mean[3] / mean[2] }' "$1"
}

echo "== MP3, one core"
hyperfine --warmup 1 --runs "$runs" --export-csv mp3.csv \
  -n 'ritmora-cw (MP3)' "$one_core '$cw' --wpm 20 --rate 48000 -o out.mp3 <groups.txt" \
  -n 'ebook2cw (MP3)' "$one_core ebook2cw -w 20 -s 48000 -o ebook <groups.txt >/dev/null 2>&1"
report mp3.csv

echo "== Ogg Vorbis, one core"
hyperfine --warmup 1 --runs "$runs" --export-csv ogg.csv \
  -n 'ritmora-cw (Ogg Vorbis)' "$one_core '$cw' --wpm 20 --rate 48000 -o out.ogg <groups.txt" \
  -n 'ebook2cw (Ogg Vorbis)' "$one_core ebook2cw -O -w 20 -s 48000 -o ebook <groups.txt >/dev/null 2>&1"
report ogg.csv

echo "== WAV, one core"
wav=(-n 'ritmora-cw (WAV)' "$one_core '$cw' --wpm 20 --rate 48000 -o out.wav <groups.txt")
if [ -n "$earlier" ]; then
  wav+=(-n 'earlier ritmora-cw (WAV)' "$one_core '$earlier' --wpm 20 --rate 48000 -o before.wav <groups.txt")
fi
hyperfine --warmup 1 --runs "$runs" --export-csv wav.csv "${wav[@]}"
report wav.csv
if [ -n "$earlier" ]; then
  cmp -s out.wav before.wav && echo "the two WAV files are the same" ||
    echo "the two WAV files differ"
fi
