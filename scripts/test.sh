#!/usr/bin/env bash
# Installs what is missing, builds Ritmora with its tests and benchmarks and runs every test
# with CTest, the service's on SQLite and on a throwaway PostgreSQL cluster.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --test
cmake --preset default
cmake --build --preset default --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
# The service's PostgreSQL cases run against a throwaway cluster of their own, unless one is
# given already (CI starts its own).
if [ -z "${RITMORA_TEST_POSTGRES:-}" ]; then
  postgres_dir=$(mktemp -d /tmp/ritmora-postgres.XXXXXX)
  trap 'bash tests/service/throwaway_postgres.sh stop "$postgres_dir" || true' EXIT
  RITMORA_TEST_POSTGRES=$(bash tests/service/throwaway_postgres.sh start "$postgres_dir")
  export RITMORA_TEST_POSTGRES RITMORA_REQUIRE_POSTGRES=1
fi
ctest --preset default --parallel "$(nproc)"
