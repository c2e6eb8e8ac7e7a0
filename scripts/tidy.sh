#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over src/, tools/ and tests/, and fails on any finding.
# Usage: scripts/tidy.sh [JOBS [FILE_REGEX...]], such as scripts/tidy.sh 3 src/rules/engine/
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-3}
shift $(($# > 0 ? 1 : 0))
(($# > 0)) || set -- "$PWD/(src|tools|tests)/"

scripts/install-packages.sh
# clang-tidy reads the compile commands of the release build, and the precompiled headers that it makes.
cmake --preset release >/dev/null
cmake --build --preset release

# Only the findings are shown: not the progress, nor the counts of what the header filter left out.
set +e
run-clang-tidy-19 -p build/release -j "$jobs" -quiet -warnings-as-errors='*' "$@" 2>&1 |
  grep -vE '^(\[ *[0-9]+/[0-9]+\]|[0-9]+ warnings?( and [0-9]+ errors?)? generated\.|Running clang-tidy for|$)'
status=${PIPESTATUS[0]}
set -e
if ((status != 0)); then
  echo "clang-tidy found something" >&2
  exit 1
fi
echo "clang-tidy found nothing"
