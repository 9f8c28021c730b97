#!/usr/bin/env bash
# Installs what is missing, builds Ritmora and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset app
cmake --build --preset app --parallel "$(nproc)"
exec ./build/src/app/ritmora "$@"
