#!/usr/bin/env bash
# PNG export against ImageMagick, with hyperfine, on the same pixels: the certificate page at
# 3508 × 2480 is written once as raw pixels (PPM); then ImageMagick's convert and Ritmora's
# PNG writer (the export's settings) each read that file and encode it as PNG. The whole
# export (drawing included, in a fresh process) runs beside them.
# Usage: bench/exam/export_speed.sh [build-dir]
set -euo pipefail
build=$(realpath "${1:-build}")
sample="$build/bench/exam/certificate_sample"
# ImageMagick itself, not a wrapper that may stand in front of it on the PATH.
convert=/usr/bin/convert
[ -x "$convert" ] || convert=$(command -v convert)
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$sample" ppm noite page.ppm 2>/dev/null
hyperfine --warmup 1 --runs 5 --export-csv result.csv \
  -n 'convert (PNG)' "'$convert' page.ppm magick.png" \
  -n 'Ritmora PNG writer' "'$sample' encode-png page.ppm ritmora.png 2>/dev/null" \
  -n 'Ritmora whole export' "'$sample' png noite export.png 2>/dev/null"

# command,mean,stddev,median,user,system,min,max
awk -F, 'NR > 1 { printf "%s: median %.0f ms (min %.0f ms)\n", $1, $4 * 1000, $7 * 1000 }' result.csv
printf 'sizes: convert %s bytes, Ritmora %s bytes\n' "$(stat -c %s magick.png)" \
  "$(stat -c %s ritmora.png)"
