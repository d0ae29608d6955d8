#!/usr/bin/env bash
# Writes the C++ snippet of DOCUMENT (the README or a document in docs/)
# that holds PATTERN (an awk regular expression) to OUT, as the document has
# it, so that a test can compile the snippet into a program and run it.
# Fails when no snippet of the document, or more than one, holds the pattern.
#   readme_snippet.sh DOCUMENT PATTERN OUT
set -euo pipefail
readme="$1"
pattern="$2"
out="$3"
awk -v pattern="$pattern" '
  /^```cpp$/ { inside = 1; text = ""; next }
  /^```$/ && inside { inside = 0; if (text ~ pattern) { found++; kept = text } next }
  inside { text = text $0 "\n" }
  END {
    if (found != 1) { printf "%s: snippets holding %s: %d, not one\n", FILENAME, pattern, found > "/dev/stderr"; exit 1 }
    printf "%s", kept
  }
' "$readme" > "$out.tmp"
mv "$out.tmp" "$out"
