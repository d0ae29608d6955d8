#!/usr/bin/env bash
# Compiles each area header, and velk/velk.hpp, alone in a one-line
# translation unit (syntax only, in parallel): every area header must stand
# on its own, so a host can include just the areas it uses.
#   check_headers.sh CXX SOURCE_DIR
set -euo pipefail
cxx="$1"
source_dir="$2"
cd "$source_dir"
headers=$(ls velk/*.hpp velk/features/*.hpp)
export cxx source_dir
# shellcheck disable=SC2016
printf '%s\n' $headers | xargs -P "${VELK_JOBS:-4}" -I{} sh -c \
  'printf "#include <%s>\n" "{}" | "$cxx" -std=c++20 -Wall -Wextra -Wpedantic -Werror -fsyntax-only -I"$source_dir" -x c++ - \
     || { echo "{} does not compile alone" >&2; exit 255; }'
echo "$(printf '%s\n' $headers | wc -l) area headers compile alone"
