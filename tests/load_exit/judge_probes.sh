#!/usr/bin/env bash
# scripts/load-exit-code judged on probe objects compiled by the build with
# its own compiler and flags: each probe_<name> object is accepted (0) or
# refused (1) naming what it was refused for, as the table below says; all
# of them at once are refused, each refused one named; and a file that is
# no object cannot be read (2). Exits 77, as the check does, where the
# probes are sanitized.
#
#   tests/load_exit/judge_probes.sh SCRIPT READELF OBJECT...
set -uo pipefail
script="$1"
readelf_tool="$2"
shift 2

# probe name, expected status, what the refusal names. A plain thread_local
# is a .tbss section, or emulated thread-local storage in a build whose
# flags emulate it (-femulated-tls): either way refused as thread-local.
expectations=(
  "clean|0|"
  "dynamic_init|1|runs code at load: section .init_array"
  "static_destructor|1|runs code at exit: reference to __"
  "exit_function|1|runs code at exit: section .fini_array"
  "thread_local|1|holds thread-local storage: "
  "emulated_thread_local|1|holds thread-local storage: emulated thread-local"
)

failed=0
cases=0
refused=()
for object in "$@"; do
  base="$(basename "$object")"
  name="${base#probe_}"
  name="${name%%.*}"
  expected=""
  for line in "${expectations[@]}"; do
    IFS='|' read -r probe status names <<<"$line"
    if [ "$probe" = "$name" ]; then
      expected="$status"
      break
    fi
  done
  if [ -z "$expected" ]; then
    echo "FAIL $base: no expectation for this probe"
    failed=1
    continue
  fi
  cases=$((cases + 1))
  out="$("$script" --readelf "$readelf_tool" "$object" 2>&1)"
  got=$?
  if [ "$got" -eq 77 ]; then
    echo "$out"
    exit 77
  fi
  if [ "$got" -ne "$expected" ]; then
    echo "FAIL $name: exit status $got, expected $expected"
    sed -E 's/^/  | /' <<<"$out"
    failed=1
  elif [ -n "$names" ] && ! grep -qF -- "$object: $names" <<<"$out"; then
    echo "FAIL $name: the refusal does not say \"$object: $names\""
    sed -E 's/^/  | /' <<<"$out"
    failed=1
  fi
  [ "$expected" -eq 1 ] && refused+=("$object")
done

# All at once: refused, naming every refused probe and no other.
cases=$((cases + 1))
out="$("$script" --readelf "$readelf_tool" "$@" 2>&1)"
got=$?
named="$(grep -F -e ': runs code' -e ': holds thread-local' <<<"$out" | sed -E 's/: (runs code|holds thread-local).*//' | sort -u | wc -l)"
if [ "$got" -ne 1 ] || [ "$named" -ne "${#refused[@]}" ]; then
  echo "FAIL all at once: exit status $got, expected 1, with ${#refused[@]} objects named, not $named"
  sed -E 's/^/  | /' <<<"$out"
  failed=1
fi

cases=$((cases + 1))
"$script" --readelf "$readelf_tool" "$0" >/dev/null 2>&1
got=$?
if [ "$got" -ne 2 ]; then
  echo "FAIL not an object: exit status $got, expected 2"
  failed=1
fi

[ "$failed" -eq 0 ] && echo "All $cases cases judged as expected"
exit "$failed"
