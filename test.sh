#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. It needs no display or sound device.
# Usage: ./test.sh [release|debug|sanitize]
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}
scripts/install-packages.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
