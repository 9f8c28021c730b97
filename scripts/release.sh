#!/usr/bin/env bash
# Publishes a release of the program for the self-update: copies the program file into the
# publication folder, signs it with the maker's minisign key and writes the folder's manifest,
# latest.json, as the program reads it. The folder is then served as it is, by the service or
# any static HTTPS host, at BASE_URL (the program reads BASE_URL/latest.json; the build's
# manifest addresses end in /ritmora/latest.json).
#   bash scripts/release.sh [options] PROGRAM_FILE VERSION NOTES_FILE SECRET_KEY BASE_URL
# Options:
#   --platform KEY     the system the file is for (default: this machine's, linux-x86_64 here)
#   --out DIR          the publication folder (default: release/)
#   --public-key FILE  the .pub the program is built with: the signature is checked against it
#   --date RFC3339     the publication date (default: now, in UTC)
# for example
#   bash scripts/release.sh --platform windows-x86_64 build-win/ritmora.exe 0.8.0 notes.md \
#     ~/.minisign/ritmora.key https://ritmora.com.br/ritmora
# writes release/ritmora-0.8.0-windows-x86_64.exe, its .minisig and release/latest.json.
# The secret key stays wherever the maker keeps it: never in the repository.
# The signature's trusted comment is "ritmora VERSION PLATFORM", which the program requires
# (updateTrustedComment in src/host/update/update_manifest.h). A manifest already in the
# folder for the same version keeps its other platforms' entries, so a release for several
# systems is published one file at a time; one of another version is replaced whole, since its
# files' signatures name that version. The manifest is written last and renamed into place, so
# a host serving the folder never serves a manifest whose file is not there yet.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

usage() {
  sed -n '7,12p' "$0" >&2
  exit 2
}
fail() {
  echo "release: $*" >&2
  exit 2
}

platform="" out=release public_key="" date=""
while [ $# -gt 0 ]; do
  case $1 in
    --platform) [ $# -ge 2 ] || usage; platform=$2; shift 2 ;;
    --out) [ $# -ge 2 ] || usage; out=$2; shift 2 ;;
    --public-key) [ $# -ge 2 ] || usage; public_key=$2; shift 2 ;;
    --date) [ $# -ge 2 ] || usage; date=$2; shift 2 ;;
    --) shift; break ;;
    -*) usage ;;
    *) break ;;
  esac
done
[ $# -eq 5 ] || usage
file=$1 version=$2 notes=$3 key=$4 base=${5%/}

if [ -z "$platform" ]; then
  case $(uname -s) in Linux) system=linux ;; Darwin) system=darwin ;; *) system=windows ;; esac
  case $(uname -m) in x86_64 | amd64) cpu=x86_64 ;; aarch64 | arm64) cpu=aarch64 ;; *) cpu=$(uname -m) ;; esac
  platform=$system-$cpu
fi
[ -n "$date" ] || date=$(date -u +%Y-%m-%dT%H:%M:%SZ)

# The program only offers a greater semantic version, and only over https.
number='(0|[1-9][0-9]*)'
word='[0-9A-Za-z-]+'
[[ $version =~ ^$number\.$number\.$number(-$word(\.$word)*)?(\+$word(\.$word)*)?$ ]] ||
  fail "the version \"$version\" is not a semantic version (\"0.8.0\", \"1.0.0-beta.2\")"
[[ $platform =~ ^[a-z0-9_]+-[a-z0-9_]+$ ]] ||
  fail "the platform \"$platform\" is not a system and a processor (\"windows-x86_64\")"
case $base in https://?*) ;; *) fail "the base address must use https: $base" ;; esac
[[ $date =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(\.[0-9]+)?(Z|[+-][0-9]{2}:[0-9]{2})$ ]] ||
  fail "the date \"$date\" is not an RFC 3339 date and time"
[ -f "$file" ] && [ -s "$file" ] || fail "no program file $file"
[ -f "$notes" ] || fail "no release notes $notes"
[ -f "$key" ] || fail "no secret key $key"
[ -z "$public_key" ] || [ -f "$public_key" ] || fail "no public key $public_key"
python3 - "$notes" <<'PY' || fail "the release notes $notes are empty or not UTF-8 text"
import sys
with open(sys.argv[1], "rb") as f:
    text = f.read().decode("utf-8")
sys.exit(0 if text.strip() else 1)
PY

# The file keeps its extension (".exe"), which the systems that need one go by.
name=$(basename "$file")
extension=""
case $name in *.*) extension=.${name##*.} ;; esac
published=ritmora-$version-$platform$extension

mkdir -p "$out"
cp "$file" "$out/$published.part"
mv "$out/$published.part" "$out/$published"
entry=$(bash "$here/sign-update.sh" "$key" "$out/$published" "$version" "$platform" \
  "$base/$published")
if [ -n "$public_key" ]; then
  minisign -V -q -p "$public_key" -m "$out/$published" -x "$out/$published.minisig" ||
    fail "the signature does not hold with $public_key: the program would refuse this release"
  trusted=$(sed -n 's/^trusted comment: //p' "$out/$published.minisig")
  [ "$trusted" = "ritmora $version $platform" ] ||
    fail "the signature's trusted comment reads \"$trusted\""
fi

python3 - "$out/latest.json" "$version" "$notes" "$date" "$platform" "$entry" <<'PY'
import json, os, sys
manifest_file, version, notes_file, date, platform, entry = sys.argv[1:]
with open(notes_file, encoding="utf-8") as f:
    notes = f.read().strip()
platforms = {}
try:
    with open(manifest_file, encoding="utf-8") as f:
        previous = json.load(f)
    if previous.get("version") == version and isinstance(previous.get("platforms"), dict):
        platforms = previous["platforms"]
except (OSError, ValueError, AttributeError):
    pass
platforms[platform] = json.loads(entry)
manifest = {"version": version, "notes": notes, "pub_date": date, "platforms": platforms}
with open(manifest_file + ".part", "w", encoding="utf-8") as f:
    json.dump(manifest, f, ensure_ascii=False, indent=2)
    f.write("\n")
    f.flush()
    os.fsync(f.fileno())
os.replace(manifest_file + ".part", manifest_file)
PY
echo "release: $out/latest.json offers $version for $(python3 -c 'import json,sys; print(" ".join(sorted(json.load(open(sys.argv[1]))["platforms"])))' "$out/latest.json")" >&2
