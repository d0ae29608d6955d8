#!/usr/bin/env bash
# Compiles every C++ snippet of README.md and of the documents in docs/
# (syntax only, in parallel), each in a translation unit of its own with only
# the headers it includes itself. A
# snippet with a struct or a function definition stands at namespace scope;
# any other is the body of a function that has the names the README leaves
# to the host: `messageId`, a stream `line` and the database `db`. Every
# snippet but the host loop's sees a declaration of `runOnLocalDatabase`
# made from the README's one definition of it (the host loop), so that the
# snippets call the function the README defines; the README must define it
# exactly once, and no document in docs/ defines it again.
#   readme_snippets.sh CXX SOURCE_DIR
set -euo pipefail
cxx="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

awk -v dir="$work" '
  # First pass: the signature of runOnLocalDatabase, from its definition.
  FNR == NR {
    if ($0 ~ /^std::string runOnLocalDatabase\(/) { signature = ""; taking = 1; definitions++ }
    if (taking) {
      signature = signature (signature == "" ? "" : " ") $0
      if ($0 ~ /\) \{$/) { taking = 0; sub(/ \{$/, ";", signature); sub(/  +/, " ", signature) }
    }
    next
  }
  FNR == 1 && definitions != 1 {
    printf "README.md defines runOnLocalDatabase %d times, not once\n", definitions > "/dev/stderr"
    exit 1
  }
  FNR == 1 { name = FILENAME; if (index(name, dir_prefix) == 1) name = substr(name, length(dir_prefix) + 1) }
  function flush(   file, i, scope, defines) {
    file = sprintf("%s/snippet_%02d.cpp", dir, n)
    scope = "function"
    defines = 0
    for (i = 1; i <= lines; i++) {
      if (body[i] ~ /^struct / || body[i] ~ /^[A-Za-z_:<>]+[ *&]+[A-Za-z_]+\(.*\) \{$/) scope = "namespace"
      if (body[i] ~ /^std::string runOnLocalDatabase\(/) defines = 1
    }
    if (defines && name != "README.md") {
      printf "%s line %d defines runOnLocalDatabase, which the README defines\n", name, start > "/dev/stderr"
      exit 1
    }
    printf "// %s line %d\n", name, start > file
    for (i = 1; i <= lines; i++) if (body[i] ~ /^#include/) print body[i] > file
    print "#include <optional>\n#include <string>\n#include <string_view>" > file
    print "struct sqlite3;" > file
    if (!defines) print signature > file
    if (scope == "namespace") printf "namespace snippet_%d {\n", n > file
    else printf "[[maybe_unused]] static void snippet_%d(const std::string& messageId, const std::string& line, sqlite3* db) {\n", n > file
    for (i = 1; i <= lines; i++) if (body[i] !~ /^#include/) print body[i] > file
    print "}" > file
    close(file)
  }
  /^```cpp$/ { inside = 1; n++; lines = 0; start = FNR; next }
  /^```$/ && inside { inside = 0; flush(); next }
  inside { body[++lines] = $0 }
' dir_prefix="$source_dir/" "$source_dir/README.md" "$source_dir/README.md" "$source_dir"/docs/*.md

for file in "$work"/snippet_*.cpp; do
  if ! grep -q '^#include <velk/' "$file"; then
    echo "$(head -1 "$file" | cut -c4-): the snippet includes no velk header" >&2
    exit 1
  fi
done

export cxx source_dir
ls "$work"/snippet_*.cpp | xargs -P "${VELK_JOBS:-4}" -I{} sh -c \
  '"$cxx" -std=c++20 -Wall -Wextra -Wpedantic -Werror -Wno-unused-variable -Wno-unused-but-set-variable \
     -Wno-unused-parameter -fsyntax-only -I"$source_dir" {} \
     || { echo "the snippet at $(head -1 {} | cut -c4-) does not compile" >&2; exit 255; }'
echo "$(ls "$work"/snippet_*.cpp | wc -l) snippets of README.md and docs/*.md compile"
