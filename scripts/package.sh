#!/usr/bin/env bash
# Builds the Debian packages of Ritmora: <build folder>/ritmora_<version>_<arch>.deb, the
# program, and <build folder>/ritmora-service_<version>_<arch>.deb, the maker's online service.
#   bash scripts/package.sh            a Release build of its own in build-package/
#   bash scripts/package.sh build      from an existing build folder (CI packs the tested build)
# Install one with `sudo apt install ./build-package/ritmora_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ge 1 ]; then
  # A tested build: what packing needs came with it (scripts/install-deps.sh --test).
  bash scripts/install-packages.sh --require dpkg-dev file
  dir=$1
  cmake --build "$dir" --target ritmora ritmora-cw ritmora_packaging_files ritmora-service \
    ritmora_service_packaging_files --parallel "$(nproc)"
else
  dir=build-package
  bash scripts/install-deps.sh
  bash scripts/install-packages.sh dpkg-dev file
  cmake --preset package
  cmake --build --preset package --parallel "$(nproc)"
fi
rm -f "$dir"/ritmora_*.deb "$dir"/ritmora-service_*.deb
(cd "$dir" && cpack -G DEB)
ls "$dir"/ritmora_*.deb "$dir"/ritmora-service_*.deb
