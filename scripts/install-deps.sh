#!/usr/bin/env bash
# Installs what Ritmora needs on Debian 12. Safe to run again.
#   bash scripts/install-deps.sh          building and running the program
#   bash scripts/install-deps.sh --test   that, and the tests, the CI checks and the benchmarks
# Debian packages are installed as root, through sudo when not run as root; the pinned font
# packages (assets/fonts/package-lock.json) with npm ci, which configuring the build needs.
set -euo pipefail
cd "$(dirname "$0")/.."

with_tests=false
case "${1:-}" in
  --test) with_tests=true ;;
  "") ;;
  *) echo "usage: bash scripts/install-deps.sh [--test]" >&2; exit 2 ;;
esac

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools libgl-dev
  # Qt Quick's accessible item, which the program's own accessible states build on
  qt6-declarative-private-dev
  # the display font's lining figures, made at build time
  python3 python3-fonttools
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-window qml6-module-qtqml qml6-module-qtqml-workerscript qt6-qpa-plugins
  libqt6svg6 qt6-svg-dev libicu-dev nlohmann-json3-dev libsqlite3-dev portaudio19-dev libreaderwriterqueue-dev
  libxcb1-dev libx11-dev libsodium-dev libqrencode-dev
  # the compiler cache that makes a rebuild of unchanged sources take seconds
  ccache
  # ritmora-cw's compressed formats: MP3, Opus, Ogg Vorbis
  libmp3lame-dev libopusenc-dev libvorbis-dev
  # ritmora-service: HTTP(S), SQLite and PostgreSQL's client library, the key hash
  libcpp-httplib-dev libssl-dev libpq-dev libsodium-dev
)
# Node.js may come from elsewhere than Debian; only its absence needs Debian's packages.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)
if $with_tests; then
  packages+=(
    # GoogleTest, Google Benchmark and the QML test module
    libgtest-dev libgmock-dev libbenchmark-dev qml6-module-qttest
    # the PortAudio test's JACK server; the end-to-end test's X server, XTest, screenshot
    jackd2 xvfb xauth libxtst-dev imagemagick python3
    # one running copy: window listing, a second window to cover ours
    x11-utils xdotool x11-apps
    # the accessible tree as a screen reader reads it, and the file manager test's session bus
    dbus-daemon at-spi2-core python3-pyatspi
    # the online tests' HTTPS server on loopback, and the certificates made for it
    libcpp-httplib-dev libssl-dev openssl
    # ritmora-service's tests on a throwaway PostgreSQL cluster (tests/service)
    postgresql
    # the exported certificate checked as a PDF reader would
    qpdf poppler-utils
    # updates signed at test time and served over HTTPS on loopback; the QR Code read back
    minisign openssl zbar-tools
    # ritmora-cw's MP3, Opus and Vorbis files decoded back
    mpg123 opus-tools vorbis-tools
    # CI: the format check, the ThreadSanitizer build and its symbolizer (the suppressions
    # name functions, so a report must be symbolized to be matched)
    clang-format clang libclang-rt-14-dev llvm
    # CI: the Debian packages built and checked (scripts/package.sh, scripts/check-package.sh),
    # the service's systemd unit among them (systemd-analyze)
    dpkg-dev file lintian appstream desktop-file-utils systemd
    # CI: the fresh Debian 12 root in which the test command runs (.ci/fresh-root.sh)
    debootstrap
  )
fi
bash scripts/install-packages.sh "${packages[@]}"

# The fonts, again only when the lock file changed since the last install.
fonts=assets/fonts
if ! cmp -s "$fonts/package-lock.json" "$fonts/node_modules/.installed-package-lock.json"; then
  (cd "$fonts" && npm ci --no-audit --no-fund)
  cp "$fonts/package-lock.json" "$fonts/node_modules/.installed-package-lock.json"
fi
