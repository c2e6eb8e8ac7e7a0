#!/usr/bin/env bash
# A seed must give the same run in every process, and the digest must be able to tell.
set -euo pipefail
autoplay=$1

digest() {
  "$autoplay" "$@" | tail -n 1 | grep -o '"digest":"[0-9a-f]*"'
}

for kind in "--runs 21" "--runs 2 --boost"; do
  read -ra options <<<"$kind"
  first=$(digest "${options[@]}" --seed 1)
  again=$(digest "${options[@]}" --seed 1)
  other=$(digest "${options[@]}" --seed 2)
  [[ $first == "$again" ]] || { echo "FAILED: $kind gave $first and then $again"; exit 1; }
  [[ $first != "$other" ]] || { echo "FAILED: $kind gave $first for two seeds"; exit 1; }
done
