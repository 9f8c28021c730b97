#!/usr/bin/env bash
# Installs the given Debian packages that are not installed yet, as root or through sudo.
# Usage: bash scripts/install-packages.sh PACKAGE...
#        bash scripts/install-packages.sh --require PACKAGE...   only fails, naming the missing
#                                                                 ones, as a check whose tools
#                                                                 come from install-deps.sh --test
set -euo pipefail

require_only=false
if [ "${1:-}" = --require ]; then
  require_only=true
  shift
fi

missing=()
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
((${#missing[@]})) || exit 0

if $require_only; then
  echo "These Debian packages are missing: ${missing[*]}" >&2
  echo "Install what the tests and checks need with: bash scripts/install-deps.sh --test" >&2
  exit 1
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "These Debian packages are missing: ${missing[*]}" >&2
  echo "Installing them needs root, and this system has no sudo. Run the same command again" >&2
  echo "as root (log in as root, or use su -), or as root first install them with:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi

"${as_root[@]}" apt-get update
for p in "${missing[@]}"; do
  # jackd2 asks whether to enable real-time priority; the answer is no.
  if [ "$p" = jackd2 ]; then
    echo 'jackd2 jackd/tweak_rt_limits boolean false' | "${as_root[@]}" debconf-set-selections
  fi
done
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y --no-install-recommends "${missing[@]}"
