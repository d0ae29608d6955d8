#!/usr/bin/env bash
# Checks that every `cmake --build` of the documents' shell blocks gives its
# job count (`--parallel N`), so that a build copied from them runs as many
# jobs whatever the generator.
#   build_jobs.sh SOURCE_DIR DOCUMENT...
set -euo pipefail
cd "$1"
shift
awk '
  /^ *```/ { fenced = !fenced; next }
  fenced && /cmake --build/ && !/--parallel/ {
    printf "%s:%d: cmake --build without a job count (--parallel): %s\n", FILENAME, FNR, $0
    bad = 1
  }
  END { exit bad }
' "$@"
