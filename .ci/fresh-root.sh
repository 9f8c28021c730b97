#!/usr/bin/env bash
# Runs a command over this checkout inside a fresh, minimal Debian 12 root: what a new machine
# with only git on it has (debootstrap --variant=minbase, from the archive this machine's apt
# uses, with the same sources). Whatever the command needs beyond that, it must install itself,
# so a package missing from scripts/install-deps.sh fails here even when this machine has it.
#
#     bash .ci/fresh-root.sh 'bash scripts/test.sh'
#
# Needs root. The checkout is mounted at /src/ritmora inside, whatever its path outside, so the
# compiler cache (mounted too) is shared between runs from different clones. The root runs in
# mount and process namespaces of its own: its mounts and every process it started end with
# it, and the root is deleted afterwards. Kept between runs: the packages downloaded for the
# root, in $RITMORA_CI_CACHE (/var/cache/ritmora-ci), never anything installed; and the compiler
# cache, this machine's own when it has ccache (else one kept there too).
set -euo pipefail

if [ "$#" -ne 1 ]; then
  echo "usage: bash .ci/fresh-root.sh 'COMMAND'" >&2
  exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "fresh-root.sh: making a Debian root needs root" >&2
  exit 1
fi
command -v debootstrap >/dev/null || {
  echo "fresh-root.sh: debootstrap is missing: bash scripts/install-deps.sh --test" >&2
  exit 1
}

checkout=$(cd "$(dirname "$0")/.." && pwd)
cache=${RITMORA_CI_CACHE:-/var/cache/ritmora-ci}
# The compiler cache of this machine's own builds, when it has ccache: a developer's build and
# CI's use the same flags and relative paths, so each finds what the other compiled.
ccache_dir=${CCACHE_DIR:-}
if [ -z "$ccache_dir" ] && command -v ccache >/dev/null; then
  ccache_dir=$(ccache --get-config cache_dir 2>/dev/null || true)
fi
ccache_dir=${ccache_dir:-$cache/ccache}
inside=/src/ritmora
suite=bookworm

# The archive this machine installs bookworm from.
mirror=$(apt-get indextargets --format '$(SITE) $(RELEASE)' 2>/dev/null |
  awk -v suite="$suite" '$2 == suite { print $1; exit }')
mirror=${mirror:-http://deb.debian.org/debian}

mkdir -p "$cache/debootstrap" "$cache/archives/partial" "$ccache_dir"
root=$(mktemp -d /var/tmp/ritmora-fresh-root.XXXXXX)
chmod 755 "$root" # a root folder, which the root's own users (_apt, man) must be able to enter
remove_root() {
  # The mounts live only in the namespace, which is gone by now; never follow one that is not.
  if findmnt -rn -o TARGET | grep -q "^$root"; then
    echo "fresh-root.sh: $root still has mounts; left in place" >&2
    return
  fi
  rm -rf --one-file-system "$root"
}
trap remove_root EXIT

echo "fresh-root.sh: debootstrap --variant=minbase $suite from $mirror"
debootstrap --variant=minbase --include=git --cache-dir="$cache/debootstrap" \
  "$suite" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
  tail -n 40 "$root.debootstrap.log" >&2
  rm -f "$root.debootstrap.log"
  exit 1
}
rm -f "$root.debootstrap.log"

# The same package sources as this machine (updates and security too) and its download
# settings, so the root installs the versions this machine would.
rm -f "$root/etc/apt/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && cp "$f" "$root$f"
done
for f in /etc/apt/apt.conf.d/*; do
  # Only how to download; not the settings that throw the downloaded packages away.
  if [ -f "$f" ] && grep -q '^[[:space:]]*Acquire::' "$f" && ! grep -q 'Post-Invoke' "$f"; then
    cp "$f" "$root$f"
  fi
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The certificate authorities this machine adds for its own network (a TLS proxy in front of
# the registries, say): the ca-certificates package, once installed, trusts them in the root too.
if [ -d /usr/local/share/ca-certificates ]; then
  mkdir -p "$root/usr/local/share/ca-certificates"
  cp -r /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
fi
# How this machine reaches the network, passed on as it is: proxies and CA bundle settings.
network_env=()
for name in http_proxy https_proxy no_proxy HTTP_PROXY HTTPS_PROXY NO_PROXY \
  NODE_EXTRA_CA_CERTS SSL_CERT_FILE SSL_CERT_DIR CURL_CA_BUNDLE GIT_SSL_CAINFO; do
  [ -n "${!name:-}" ] && network_env+=("$name=${!name}")
done
# A root thrown away after the run needs no sync after every file dpkg writes.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/unsafe-io"
# Services that packages start on installation are not started in a root without init.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
mkdir -p "$root$inside" "$root/var/cache/ccache"

echo "fresh-root.sh: root made in $SECONDS s; in it, at $inside: $1"
status=0
unshare --mount --pid --fork --propagation private bash -euo pipefail -c '
  root=$1 checkout=$2 inside=$3 archives=$4 ccache_dir=$5 command=$6
  shift 6
  mount -t proc proc "$root/proc"
  mount --rbind /sys "$root/sys"
  mount --rbind /dev "$root/dev"
  mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
  mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
  mount --bind "$checkout" "$root$inside"
  mount --bind "$archives" "$root/var/cache/apt/archives"
  mount --bind "$ccache_dir" "$root/var/cache/ccache"
  exec chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb CI="${CI:-true}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    CCACHE_DIR=/var/cache/ccache CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-25G}" "$@" \
    bash -euo pipefail -c "cd \"$inside\" && $command"
' fresh-root "$root" "$checkout" "$inside" "$cache/archives" "$ccache_dir" "$1" \
  "${network_env[@]}" || status=$?
echo "fresh-root.sh: the command ended with status $status at $SECONDS s"
exit "$status"
