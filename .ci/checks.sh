#!/usr/bin/env bash
# Every check of CI, in order, stopping at the first failure. .ci/run runs it inside a fresh
# Debian 12 root (.ci/fresh-root.sh); on a developer's machine it runs as it is.
#   1. what building and testing needs, and nothing else (scripts/install-deps.sh --test)
#   2. clang-format over every C++ file
#   3. the README's test command (scripts/test.sh): the build, warnings as errors, and every
#      test, qmllint over every QML file among them (qml.lint)
#   4. the Debian packages of the tested build, the program's and the service's: checked by
#      lintian, appstreamcli and systemd-analyze, installed, run and removed
#      (scripts/check-package.sh build)
#   5. every test again under AddressSanitizer + UndefinedBehaviorSanitizer, less the second
#      pass of the desktop-session chain (the accessible trees and the end-to-end runs): of
#      those, the keyed end-to-end run stays
#   6. the audio, state, setup and progress tests under ThreadSanitizer (clang), less the setup screens' and the
#      progress report's QML tests: they run no thread of ours, and the QML engine's own threads
#      (Qt is not built for the sanitizer) are reported there as races between Qt's allocations
# From 2 on, a throwaway PostgreSQL cluster serves ritmora-service's tests: started after step 1
# as an unprivileged user in a temporary folder (tests/service/throwaway_postgres.sh), stopped
# when the checks end.
set -euo pipefail
cd "$(dirname "$0")/.."
export CI=${CI:-true}
jobs=$(nproc)

step() { printf '\n==== %s (at %d s)\n' "$1" "$SECONDS"; }

step "dependencies (bash scripts/install-deps.sh --test)"
bash scripts/install-deps.sh --test
command -v ccache >/dev/null && ccache --zero-stats >/dev/null

step "a throwaway PostgreSQL cluster for ritmora-service's tests"
postgres_dir=$(mktemp -d /tmp/ritmora-postgres.XXXXXX)
trap 'bash tests/service/throwaway_postgres.sh stop "$postgres_dir" || true' EXIT
RITMORA_TEST_POSTGRES=$(bash tests/service/throwaway_postgres.sh start "$postgres_dir")
# The PostgreSQL cases fail, instead of skipping, if the address is lost on the way.
export RITMORA_TEST_POSTGRES RITMORA_REQUIRE_POSTGRES=1
echo "PostgreSQL at $RITMORA_TEST_POSTGRES"

step "format"
bash scripts/check-format.sh

step "build, warnings as errors, and every test (bash scripts/test.sh)"
bash scripts/test.sh

step "Debian packages of the tested build (bash scripts/check-package.sh build)"
bash scripts/check-package.sh build

step "AddressSanitizer + UndefinedBehaviorSanitizer build"
cmake --preset asan
cmake --build --preset asan --parallel "$jobs"
step "tests under AddressSanitizer + UndefinedBehaviorSanitizer"
ctest --preset asan --parallel "$jobs"

step "ThreadSanitizer build (audio, state, setup and progress tests, and the probe)"
cmake --preset tsan
cmake --build --preset tsan --parallel "$jobs"
step "audio and state tests under ThreadSanitizer"
ctest --preset tsan --parallel "$jobs"

step "done"
if command -v ccache >/dev/null; then
  ccache --show-stats | grep -E 'Hits|Misses|Cache size' || true
fi
