#!/usr/bin/env bash
# Checks that what the documents point to exists, so that a moved section or
# file leaves no dangling pointer:
# - every relative Markdown link `[text](path#anchor)` names a file or
#   directory that exists, relative to the document, and an anchor names a
#   heading of the document it points to (its GitHub form: lower case, spaces
#   as hyphens, other punctuation dropped);
# - every path in backticks that starts with a directory of the tree
#   (`velk/core/record.hpp`, `tests/fixtures`) exists, relative to the source
#   directory; a path with a placeholder (`<feature>`, `*`) is not a path.
# Fenced code blocks are skipped.
#   doc_links.sh SOURCE_DIR [DOCUMENT...]   default: README.md docs/*.md
set -euo pipefail
source_dir="$1"
shift
cd "$source_dir"
[ $# -gt 0 ] || set -- README.md docs/*.md

# The anchors of a document's headings, one a line.
anchors() {
  awk '
    /^```/ { fenced = !fenced; next }
    !fenced && /^#+ / {
      text = $0
      sub(/^#+ +/, "", text)
      text = tolower(text)
      gsub(/[^a-z0-9 _-]/, "", text)
      gsub(/ /, "-", text)
      print text
    }
  ' "$1"
}

# "LINE<TAB>KIND<TAB>TARGET" for each link (KIND "link") and each path in
# backticks (KIND "path") outside fenced code.
pointers() {
  awk '
    /^```/ { fenced = !fenced; next }
    fenced { next }
    {
      line = $0
      rest = line
      while (match(rest, /`[^`]*`/)) {
        code = substr(rest, RSTART + 1, RLENGTH - 2)
        if (code ~ /^(velk|tests|docs|examples|scripts|cmake|bench|fuzz|\.ci)(\/[A-Za-z0-9_.-]+)*\/?$/)
          printf "%d\tpath\t%s\n", FNR, code
        rest = substr(rest, RSTART + RLENGTH)
      }
      gsub(/`[^`]*`/, "", line)
      while (match(line, /\]\([^)]*\)/)) {
        target = substr(line, RSTART + 2, RLENGTH - 3)
        if (target !~ /^[a-z]+:/) printf "%d\tlink\t%s\n", FNR, target
        line = substr(line, RSTART + RLENGTH)
      }
    }
  ' "$1"
}

failures=0
for doc in "$@"; do
  [ -f "$doc" ] || { echo "$doc: no such document" >&2; failures=$((failures + 1)); continue; }
  dir="$(dirname "$doc")"
  while IFS=$'\t' read -r line kind target; do
    if [ "$kind" = path ]; then
      [ -e "$target" ] || { echo "$doc:$line: \`$target\` does not exist" >&2; failures=$((failures + 1)); }
      continue
    fi
    file="${target%%#*}"
    anchor=""
    [ "$file" = "$target" ] || anchor="${target#*#}"
    if [ -z "$file" ]; then
      path="$doc"
    else
      path="$dir/$file"
    fi
    if [ ! -e "$path" ]; then
      echo "$doc:$line: the link to $target names no file" >&2
      failures=$((failures + 1))
    elif [ -n "$anchor" ] && ! anchors "$path" | grep -qxF -- "$anchor"; then
      echo "$doc:$line: the link to $target names no heading of $path" >&2
      failures=$((failures + 1))
    fi
  done < <(pointers "$doc")
done
if [ "$failures" -gt 0 ]; then
  echo "$failures dangling pointers in the documents" >&2
  exit 1
fi
echo "Every link and path of $# documents resolves"
