#!/usr/bin/env bash
# Installs what is missing, builds ritmora-service and starts it on SQLite at 127.0.0.1.
#   bash scripts/serve.sh [OPTION...]   options as `ritmora-service --help` lists them
# The database is ritmora-service.sqlite3 in ${XDG_STATE_HOME:-~/.local/state}/ritmora-service,
# the port ${RITMORA_SERVICE_PORT:-8787} (0 picks a free one); the address is printed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset app
cmake --build --preset app --parallel "$(nproc)" --target ritmora-service
state=${XDG_STATE_HOME:-$HOME/.local/state}/ritmora-service
mkdir -p "$state"
exec ./build/service/http/ritmora-service --listen 127.0.0.1 \
  --port "${RITMORA_SERVICE_PORT:-8787}" --database "$state/ritmora-service.sqlite3" "$@"
