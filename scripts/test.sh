#!/usr/bin/env bash
# Installs what is missing, builds Ritmora with its tests and benchmarks and runs every test
# with CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --test
cmake --preset default
cmake --build --preset default --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --preset default --parallel "$(nproc)"
