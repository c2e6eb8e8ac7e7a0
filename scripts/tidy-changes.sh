#!/usr/bin/env bash
# Runs scripts/tidy.sh over the sources that recent commits touched, and over the whole tree when the checks or these
# scripts changed. Like tidy.sh, it fails on any finding.
# Usage: scripts/tidy-changes.sh [JOBS]
#
# Recent means the last 20 commits of the first-parent line, and what is not yet committed. A fresh clone cannot know
# which commit last passed, and main takes several merges and commits between two runs, so one commit back would miss
# all but the last of them; along the first parent each merge counts once, with all that its branch brought. A source
# counts as touched when it changed, or when it includes a header that changed, however deeply. A shallow clone, or a
# history shorter than that, is checked whole.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-3}
depth=20

whole() {
  echo "clang-tidy checks the whole tree: $1"
  exec scripts/tidy.sh "$jobs"
}

[[ $(git rev-parse --is-shallow-repository) == false ]] || whole "the history is shallow"
mapfile -t line < <(git rev-list --first-parent --max-count=$((depth + 1)) HEAD)
((${#line[@]} > depth)) || whole "the history is shorter than $depth commits"
mapfile -t changed < <(git diff --name-only --diff-filter=d "${line[-1]}" --)

sources=() headers=()
for file in "${changed[@]}"; do
  case $file in
  .clang-tidy | scripts/tidy.sh | scripts/tidy-changes.sh) whole "$file changed" ;;
  src/*.cpp | tools/*.cpp | tests/*.cpp) sources+=("$file") ;;
  src/*.h | tools/*.h | tests/*.h) headers+=("$file") ;;
  esac
done

# Every file includes by the path below src/, tools/ or tests/. The headers that include a changed one count as changed.
declare -A seen=()
while ((${#headers[@]} > 0)); do
  header=${headers[-1]}
  unset 'headers[-1]'
  [[ -z ${seen[$header]:-} ]] || continue
  seen[$header]=1
  mapfile -t includers < <(git grep -l -F "#include \"${header#*/}\"" -- 'src/*' 'tools/*' 'tests/*' || true)
  for includer in "${includers[@]}"; do
    case $includer in
    *.cpp) sources+=("$includer") ;;
    *.h) headers+=("$includer") ;;
    esac
  done
done

mapfile -t sources < <(printf '%s\n' "${sources[@]}" | grep . | sort -u || true)
if ((${#sources[@]} == 0)); then
  echo "clang-tidy has nothing to check: no source changed in the last $depth commits"
  exit 0
fi
echo "clang-tidy checks ${#sources[@]} sources that the last $depth commits touched"
# run-clang-tidy takes regular expressions of the paths in the compile commands.
patterns=()
for source in "${sources[@]}"; do
  patterns+=("^$(printf '%s' "$PWD/$source" | sed 's/[]\\.*^$()+?{}|[]/\\&/g')\$")
done
exec scripts/tidy.sh "$jobs" "${patterns[@]}"
