#!/usr/bin/env bash
# Installs what building and testing Ritmora needs on Debian 12. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git clang-format
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools qt6-svg-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtqml qml6-module-qtqml-workerscript
  qml6-module-qttest qml6-module-qtquick-shapes qt6-qpa-plugins libqt6svg6 libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libicu-dev nlohmann-json3-dev libsqlite3-dev
  portaudio19-dev libreaderwriterqueue-dev jackd2
  xvfb xauth libxtst-dev x11-apps imagemagick hyperfine ebook2cw sox python3
  libxcb1-dev x11-utils xdotool dbus-daemon at-spi2-core python3-pyatspi
  qpdf poppler-utils dbus-daemon

)

missing=()
# Node.js may come from elsewhere than Debian; only its absence needs Debian's packages.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  echo 'jackd2 jackd/tweak_rt_limits boolean false' | "${sudo_cmd[@]}" debconf-set-selections
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
