#!/usr/bin/env bash
# Builds the Debian package and checks it as Debian would: lintian without errors or warnings,
# the AppStream metainfo and the desktop entry valid, then installed with apt on this machine,
# ritmora-cw run from its installed path, and removed again. Needs root (or sudo) for apt.
#   bash scripts/check-package.sh [build folder]   (as scripts/package.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh --require lintian appstream desktop-file-utils
bash scripts/package.sh "$@"
deb=$(ls "${1:-build-package}"/ritmora_*.deb)

lintian --fail-on error,warning "$deb"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml
desktop-file-validate "$unpacked/usr/share/applications/ritmora.desktop"

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get install -y "./$deb"
trap '"${as_root[@]}" dpkg -r ritmora >/dev/null; rm -rf "$unpacked"' EXIT
/usr/bin/ritmora-cw --help
/usr/bin/ritmora-cw --wpm 25 -o "$unpacked/cq.wav" CQ DE PY2XYZ
test -s "$unpacked/cq.wav"
man -w ritmora-cw >/dev/null 2>&1 || test -f /usr/share/man/man1/ritmora-cw.1.gz
test -x /usr/bin/ritmora
echo "check-package: $deb installs, runs and passes lintian and appstreamcli"
