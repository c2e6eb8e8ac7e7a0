#!/usr/bin/env bash
# Every C++ example of the guides must stand, as it is written there, in a test file that compiles it, and those files
# must hold no example that the guides have dropped. The examples are the regions of the files named
# GuideExamplesTest.cpp between "// clang-format off" and "// clang-format on"; indentation is ignored as a whole, so an
# example may stand inside a function or a list.
# Usage: tests/docs-examples.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"
mapfile -t examples < <(find tests -name GuideExamplesTest.cpp | sort)
guides=(README.md CONTRIBUTING.md docs/*.md)

awk -v examples="${examples[*]}" '
  function dedent(text,    lines, count, i, least, lead) {
    count = split(text, lines, "\n")
    least = -1
    for (i = 1; i <= count; ++i) {
      sub(/[ \t]+$/, "", lines[i])
      if (lines[i] == "") continue
      match(lines[i], /^ */)
      if (least < 0 || RLENGTH < least) least = RLENGTH
    }
    text = ""
    for (i = 1; i <= count; ++i) text = text (i > 1 ? "\n" : "") substr(lines[i], least + 1)
    return text
  }
  function trimmed(line) { sub(/^[ \t]+/, "", line); sub(/[ \t]+$/, "", line); return line }

  FILENAME ~ /GuideExamplesTest\.cpp$/ {
    if (trimmed($0) == "// clang-format off") { inside = 1; region = ""; next }
    if (trimmed($0) == "// clang-format on") { compiled[++regions] = dedent(region); from[regions] = FILENAME; inside = 0; next }
    if (inside) region = region (region == "" ? "" : "\n") $0
    next
  }
  {
    if (!fenced && trimmed($0) == "```cpp") { fenced = 1; block = ""; start = FNR; next }
    if (fenced && trimmed($0) == "```") {
      ++blocks
      written[blocks] = dedent(block)
      place[blocks] = FILENAME ":" start
      fenced = 0
      next
    }
    if (fenced) block = block (block == "" ? "" : "\n") $0
  }
  END {
    failed = 0
    for (b = 1; b <= blocks; ++b) {
      found = 0
      for (r = 1; r <= regions; ++r) if (compiled[r] == written[b]) { found = used[r] = 1 }
      if (!found) { print "FAILED: the example at " place[b] " is in none of " examples ", as it stands:"; print written[b]; failed = 1 }
    }
    for (r = 1; r <= regions; ++r) {
      if (!used[r]) { print "FAILED: " from[r] " holds an example that no guide shows:"; print compiled[r]; failed = 1 }
    }
    if (blocks == 0) { print "FAILED: no example was found"; failed = 1 }
    if (!failed) print blocks " examples, each compiled"
    exit failed
  }
' "${examples[@]}" "${guides[@]}"
