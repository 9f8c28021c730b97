#!/usr/bin/env bash
# Lints every QML file of the repository with qmllint against the built QML modules and fails
# on any warning. Usage: bash scripts/qmllint.sh [build-dir]   (default: build; build first)
#
# Files named in .ci/qmllint-known-warnings (one path a line) have warnings that are being fixed:
# theirs are shown but do not fail, and a listed file that lints clean fails until it is
# taken off the list, so the list only shrinks.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
qmllint=${QMLLINT:-/usr/lib/qt6/bin/qmllint}
if [ ! -d "$build/qml" ]; then
  echo "qmllint: $build/qml does not exist: build the program first" >&2
  exit 2
fi
known=()
if [ -f .ci/qmllint-known-warnings ]; then
  mapfile -t known < <(grep -v '^\s*\(#\|$\)' .ci/qmllint-known-warnings)
fi
is_known() {
  local k
  for k in "${known[@]}"; do [ "$k" = "$1" ] && return 0; done
  return 1
}

mapfile -t files < <(git ls-files -- '*.qml' 2>/dev/null || find src tests -name '*.qml' | sort)
failed=0
for f in "${files[@]}"; do
  out=$("$qmllint" -I "$build/qml" "$f" 2>&1) || true
  if is_known "$f"; then
    if [ -z "$out" ]; then
      echo "qmllint: $f lints clean now: take it off .ci/qmllint-known-warnings" >&2
      failed=1
    else
      printf 'qmllint: known warnings in %s (being fixed):\n%s\n' "$f" "$out"
    fi
  elif [ -n "$out" ]; then
    printf '%s\n' "$out" >&2
    failed=1
  fi
done
for k in "${known[@]}"; do
  [ -f "$k" ] || { echo "qmllint: $k is listed in .ci/qmllint-known-warnings but gone" >&2; failed=1; }
done
if ((failed)); then
  echo "qmllint: warnings above (${#files[@]} QML files)" >&2
  exit 1
fi
echo "qmllint: ${#files[@]} QML files, no new warnings"
