#!/usr/bin/env bash
# Runs the real program as a user would: its options, its refusals, and an installed copy.
set -u
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch/data ALSOFT_DRIVERS=null
failures=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# refuses TEXT COMMAND...: the command fails with exactly one line, which holds the text.
refuses() {
  local text=$1 output
  shift
  output=$(timeout 20 "$@" 2>&1) && fail "$* succeeded"
  [[ $output == *"$text"* && $output != *$'\n'* ]] || fail "$* said: $output"
}

[[ $("$program" --version) =~ ^Grelvash\ [0-9.]+$ ]] || fail --version
[[ $("$program" --help) == *--dev* ]] || fail --help
refuses "Unknown option '--fast'" "$program" --fast
[[ -d /dev/dri ]] || refuses "no usable display" "$program"

export SDL_VIDEODRIVER=offscreen
mkdir bin share
cp "$program" bin/grelvash
refuses "Missing assets" bin/grelvash
cp -rL "$(dirname "$program")/assets" share/grelvash
timeout --foreground --preserve-status 3 bin/grelvash || fail "an installed copy did not run until it was asked to quit"
echo '{' >share/grelvash/data/constellations.json
refuses "Damaged asset" bin/grelvash
rm share/grelvash/input/actions.json
refuses "input/actions.json" bin/grelvash

exit $((failures > 0))
