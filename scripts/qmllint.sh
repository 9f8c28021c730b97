#!/usr/bin/env bash
# qmllint over every QML file of the program and of its tests, with the build's QML modules
# (BUILD/qml) on the import path. Fails on any warning, so that every type QML uses stays
# known to the tooling. Run after a build:
#
#     bash scripts/qmllint.sh [BUILD]        (default: build)
#
# Qt 6.4's qmllint needs Debian's qml6-module-qtqml for the types of QtQml itself.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
qmllint="${QMLLINT:-/usr/lib/qt6/bin/qmllint}"

if [ ! -d "$build/qml" ]; then
  echo "qmllint.sh: $build/qml is missing: build the program first" >&2
  exit 2
fi

cd "$root"
mapfile -t files < <(find src tests -name '*.qml' | sort)
status=0
output="$("$qmllint" -I "$build/qml" "${files[@]}" 2>&1)" || status=1
[ -z "$output" ] || printf '%s\n' "$output"
if grep -qE '^(Warning|Error|Critical):' <<<"$output"; then
  status=1
fi
if [ "$status" -ne 0 ]; then
  echo "qmllint.sh: warnings in the QML files above" >&2
  exit 1
fi
echo "qmllint.sh: ${#files[@]} QML files, no warnings"
