#!/usr/bin/env bash
# The link check itself: doc_links.sh run on a small tree, one document per
# case, must pass or fail as the table says.
#   doc_links_cases.sh DOC_LINKS_SH
set -euo pipefail
check="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/docs" "$work/velk/core"
: >"$work/velk/core/json.hpp"
printf '# Target\n\n## A heading, with `code` and punctuation\n' >"$work/docs/target.md"

# verdict<TAB>document text (printf escapes)
cases="$(
  cat <<'EOF'
pass	[a](target.md)
pass	[a](target.md#a-heading-with-code-and-punctuation)
pass	[a](../velk/core)
pass	[a](#own-heading)\n\n## Own heading
pass	`velk/core/json.hpp`
pass	`docs/schema/<feature>.sql` and `velk/**/*.cpp`
pass	[a](https://example.org/missing)
pass	```sh\n[a](missing.md) `velk/missing.hpp`\n```
fail	[a](missing.md)
fail	[a](target.md#no-such-heading)
fail	[a](#no-such-heading)
fail	`velk/core/missing.hpp`
fail	`tests/missing/`
fail	`velk/core/json.hpp` then [a](../README.md)
EOF
)"

failures=0
n=0
while IFS=$'\t' read -r verdict text; do
  n=$((n + 1))
  printf "$text\n" >"$work/docs/case.md"
  if "$check" "$work" docs/case.md >/dev/null 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$verdict" ]; then
    echo "case $n ($text): expected $verdict, got $got" >&2
    failures=$((failures + 1))
  fi
done <<<"$cases"
[ "$failures" -eq 0 ] || { echo "$failures of $n cases judged wrongly" >&2; exit 1; }
echo "$n cases judged as expected"
