#!/usr/bin/env bash
# Runs the real program as a user would: its options, its refusals, and a copy put in a prefix by cmake --install.
# Usage: program.sh PROGRAM CMAKE
set -u
program=$1 cmake=$2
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
# A second game on the saves of a running one says so and leaves; a game with --dev has saves, and a lock, of its own.
data=$XDG_DATA_HOME/Trovane/Grelvash
held() { # LOCKFILE: someone holds its lock. Looks without taking it, which could keep the holder from it.
  [[ -e $1 ]] && grep -q ":$(stat -c %i "$1") " /proc/locks
}
await_lock() {
  for _ in {1..200}; do held "$1" && return; sleep 0.1; done
  fail "no one took $1"
}
timeout 60 "$program" &
first=$!
await_lock "$data/saves.lock"
refuses "The game is already running" "$program"
timeout --foreground --preserve-status 3 "$program" --dev || fail "a game with --dev was kept from its own saves"
kill "$first"
wait "$first"
# What a refused game finds, it leaves as it was.
(flock 9 && exec sleep 60) 9>>"$data/saves.lock" &
holder=$!
await_lock "$data/saves.lock"
listing=$(find "$data" -printf '%p %s %T@\n' | sort)
refuses "The game is already running" "$program"
[[ $(find "$data" -printf '%p %s %T@\n' | sort) == "$listing" ]] || fail "a refused game changed the data folder"
kill "$holder"
wait "$holder"
# Saves that cannot even hold a lock file cannot be written by any game: this one plays on.
touch not-a-folder
XDG_DATA_HOME=$scratch/not-a-folder timeout --foreground --preserve-status 3 "$program" 2>/dev/null ||
  fail "a game whose saves cannot be locked did not run"

"$cmake" --install "$(dirname "$program")" --prefix "$scratch/prefix" >/dev/null || fail "cmake --install"
installed=$scratch/prefix/bin/grelvash
entry=prefix/share/applications/grelvash.desktop
desktop-file-validate "$entry" || fail "the menu entry is not valid"
grep -qx "Exec=$installed" "$entry" || fail "the menu entry does not start $installed"
[[ -s prefix/share/icons/hicolor/scalable/apps/grelvash.svg ]] || fail "no icon was installed"
timeout --foreground --preserve-status 3 "$installed" || fail "an installed copy did not run until it was asked to quit"
mv prefix/share/grelvash moved-assets
refuses "Missing assets" "$installed"
mv moved-assets prefix/share/grelvash
echo '{' >prefix/share/grelvash/data/constellations.json
refuses "Damaged asset" "$installed"
rm prefix/share/grelvash/input/actions.json
refuses "input/actions.json" "$installed"

exit $((failures > 0))
