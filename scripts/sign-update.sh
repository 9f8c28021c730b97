#!/usr/bin/env bash
# Signs a release's program file for the self-update and prints its entry for the manifest's
# `platforms` object.
#   bash scripts/sign-update.sh SECRET_KEY PROGRAM_FILE VERSION PLATFORM URL
# for example
#   bash scripts/sign-update.sh ~/.minisign/ritmora.key build/ritmora.exe 0.8.0 windows-x86_64 \
#     https://downloads.example/ritmora/ritmora-0.8.0.exe
# writes PROGRAM_FILE.minisig and prints {"url": ..., "signature": ..., "size": ...}.
# The signature's trusted comment is "ritmora VERSION PLATFORM": the program installs an update
# only when its signature says exactly this for the manifest's version and its own platform
# (updateTrustedComment in src/host/update/update_manifest.h).
set -euo pipefail
if [ $# -ne 5 ]; then
  sed -n '2,8p' "$0" >&2
  exit 2
fi
key=$1 file=$2 version=$3 platform=$4 url=$5
if ! [[ $version =~ ^[0-9A-Za-z.+-]+$ ]] || ! [[ $platform =~ ^[a-z0-9_]+-[a-z0-9_]+$ ]]; then
  echo "sign-update: the version or the platform is not one word (\"0.8.0\", \"windows-x86_64\")" >&2
  exit 2
fi
case $url in https://?*) ;; *) echo "sign-update: the address must use https" >&2; exit 2 ;; esac
[ -f "$file" ] || { echo "sign-update: no file $file" >&2; exit 2; }

minisign -S -s "$key" -m "$file" -x "$file.minisig" -t "ritmora $version $platform" >&2
python3 - "$url" "$file" <<'PY'
import base64, json, os, sys
url, file = sys.argv[1], sys.argv[2]
with open(file + ".minisig", "rb") as f:
    signature = base64.b64encode(f.read()).decode("ascii")
print(json.dumps({"url": url, "signature": signature, "size": os.path.getsize(file)}))
PY
