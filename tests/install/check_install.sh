#!/usr/bin/env bash
# Builds the library on its own (Release, no tests), installs it into a
# temporary prefix, then configures, builds and runs two tiny host projects
# against the installed package with find_package(velk CONFIG REQUIRED): a
# program, and a shared library that a launcher loads and unloads.
#   check_install.sh SOURCE_DIR [CMAKE_ARG...] [-- EMULATOR...]
# The CMake arguments (a toolchain file, dependency prefixes) configure both
# builds; the emulator, when given, runs the host programs.
set -euo pipefail
source_dir="$1"
shift
config=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  config+=("$1")
  shift
done
[ $# -gt 0 ] && shift
emulator=("$@")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
jobs="${VELK_JOBS:-$(nproc)}"

cmake -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${config[@]}" \
  -DVELK_BUILD_TESTS=OFF -DVELK_BUILD_EXAMPLES=OFF -DVELK_BUILD_BENCH=OFF >/dev/null
cmake --build "$work/build" --parallel "$jobs" >/dev/null
cmake --install "$work/build" --prefix "$work/prefix" >/dev/null

# The package's directory is named directly: a cross toolchain looks for
# packages only under its own roots.
package_dir="$(dirname "$(find "$work/prefix" -name velkConfig.cmake | head -n 1)")"
cmake -S "$source_dir/tests/install/consumer" -B "$work/consumer" -G Ninja "${config[@]}" \
  -Dvelk_DIR="$package_dir" >/dev/null
cmake --build "$work/consumer" >/dev/null
"${emulator[@]}" "$work/consumer/consumer"

# A host's shared library with the library inside links it with no flag of
# its own and exports none of its symbols (readelf reads any machine's ELF);
# a launcher loads and unloads it (host_library/launcher.cpp).
cmake -S "$source_dir/tests/install/host_library" -B "$work/host_library" -G Ninja "${config[@]}" \
  -Dvelk_DIR="$package_dir" >/dev/null
cmake --build "$work/host_library" >/dev/null
module="$work/host_library/libhost.so"
exported="$(readelf --dyn-syms -W "$module" | awk '$7 != "UND" && $8 ~ /4velk/ { print $8 }')"
if [ -n "$exported" ]; then
  echo "the host's shared library exports $(wc -l <<<"$exported") of the library's symbols, among them:" >&2
  head -n 5 <<<"$exported" >&2
  exit 1
fi
echo "the host's shared library exports none of the library's symbols"
"${emulator[@]}" "$work/host_library/launcher" "$module"
echo "The installed package served a host program and a host's shared library"
