#!/usr/bin/env bash
# Installs what is missing, builds Grelvash and starts it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
  cd "$root"
  scripts/install-packages.sh
  [[ -f build/release/build.ninja ]] || cmake --preset release
  cmake --build --preset release --target grelvash
) >&2
exec "$root/build/release/grelvash" "$@"
