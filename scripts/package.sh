#!/usr/bin/env bash
# Builds the Debian package of Ritmora: build-package/ritmora_<version>_<arch>.deb.
# Install it with `sudo apt install ./build-package/ritmora_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/install-packages.sh dpkg-dev file
cmake --preset package
cmake --build --preset package --parallel "$(nproc)"
(cd build-package && cpack -G DEB)
ls build-package/ritmora_*.deb
