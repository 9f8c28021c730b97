#!/usr/bin/env bash
# Builds the Debian packages and checks them as Debian would: lintian without errors or
# warnings; for the program, the AppStream metainfo and the desktop entry valid; for the
# service, its configuration a conffile and its systemd unit valid and hardened (systemd-analyze
# verify, and security at an exposure of 2.0 at most). Then both are installed with apt on this
# machine, ritmora-cw and ritmora-service are run from their installed paths (the service on
# loopback with the installed configuration, answering a ping), and both are purged again.
# Needs root (or sudo) for apt.
#   bash scripts/check-package.sh [build folder]   (as scripts/package.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh --require lintian appstream desktop-file-utils systemd
bash scripts/package.sh "$@"
deb=$(ls "${1:-build-package}"/ritmora_*.deb)
service_deb=$(ls "${1:-build-package}"/ritmora-service_*.deb)

lintian --fail-on error,warning "$deb" "$service_deb"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked/program"
appstreamcli validate --no-net "$unpacked"/program/usr/share/metainfo/*.metainfo.xml
desktop-file-validate "$unpacked/program/usr/share/applications/ritmora.desktop"

dpkg-deb -e "$service_deb" "$unpacked/service-control"
grep -qx /etc/ritmora-service/ritmora-service.conf "$unpacked/service-control/conffiles"
dpkg-deb -x "$service_deb" "$unpacked/service"
unit=lib/systemd/system/ritmora-service.service
for setting in DynamicUser=yes ProtectSystem=strict StateDirectory=ritmora-service \
  NoNewPrivileges=yes PrivateTmp=yes; do
  grep -qx "$setting" "$unpacked/service/$unit" || { echo "check-package: the unit lacks $setting" >&2; exit 1; }
done
# Offline: no running systemd is needed, and the score does not depend on this machine.
systemd-analyze security --offline=true --threshold=20 --no-pager "$unpacked/service/$unit"

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get install -y "./$deb" "./$service_deb"
trap '"${as_root[@]}" dpkg -P ritmora ritmora-service >/dev/null; rm -rf "$unpacked"' EXIT
/usr/bin/ritmora-cw --help
/usr/bin/ritmora-cw --wpm 25 -o "$unpacked/cq.wav" CQ DE PY2XYZ
test -s "$unpacked/cq.wav"
man -w ritmora-cw >/dev/null 2>&1 || test -f /usr/share/man/man1/ritmora-cw.1.gz
test -x /usr/bin/ritmora

# The installed unit as systemd reads it, its program and its manual page in place.
systemd-analyze verify --man=no "/$unit"
man -w ritmora-service >/dev/null 2>&1 || test -f /usr/share/man/man1/ritmora-service.1.gz
/usr/bin/ritmora-service --help >/dev/null
echo "clave de prueba" | /usr/bin/ritmora-service hash-key | grep -q '^\$argon2id\$'
# The installed configuration, on a database and a port of this check's own.
/usr/bin/ritmora-service serve --config /etc/ritmora-service/ritmora-service.conf \
  --database "$unpacked/service.sqlite3" --port 0 >"$unpacked/service.out" 2>&1 &
service_pid=$!
trap 'kill "$service_pid" 2>/dev/null; "${as_root[@]}" dpkg -P ritmora ritmora-service >/dev/null; rm -rf "$unpacked"' EXIT
for _ in $(seq 100); do
  address=$(grep -o 'http://127\.0\.0\.1:[0-9]*/api' "$unpacked/service.out" || true)
  [ -n "$address" ] && break
  kill -0 "$service_pid" 2>/dev/null || { cat "$unpacked/service.out" >&2; exit 1; }
  sleep 0.1
done
[ -n "$address" ] || { echo "check-package: ritmora-service did not start" >&2; exit 1; }
python3 - "$address" <<'PY'
import json, sys, urllib.request
api = sys.argv[1]
ping = {"installId": "0b4f3c1e-5a2d-4c7b-9e8f-1a2b3c4d5e6f", "callsign": "PY2XYZ",
        "version": "0.7.1", "os": "linux"}
request = urllib.request.Request(api + "/ping", json.dumps(ping).encode(),
                                 {"Content-Type": "application/json"})
with urllib.request.urlopen(request, timeout=10) as answer:
    assert answer.status == 200, answer.status
with urllib.request.urlopen(api + "/ranking?id=" + ping["installId"], timeout=10) as answer:
    assert "rows" in json.load(answer)
PY
kill "$service_pid"
wait "$service_pid" || true

"${as_root[@]}" dpkg -P ritmora ritmora-service
test ! -e /etc/ritmora-service/ritmora-service.conf
trap 'rm -rf "$unpacked"' EXIT
echo "check-package: $deb and $service_deb install, run and pass lintian, appstreamcli and systemd-analyze"
