#!/usr/bin/env bash
# Builds the library on its own (Release, no tests), installs it into a
# temporary prefix, then configures, builds and runs a tiny host project
# against the installed package with find_package(velk CONFIG REQUIRED).
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
jobs="${VELK_JOBS:-$(nproc)}"

cmake -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVELK_BUILD_TESTS=OFF -DVELK_BUILD_EXAMPLES=OFF -DVELK_BUILD_BENCH=OFF >/dev/null
cmake --build "$work/build" --parallel "$jobs" >/dev/null
cmake --install "$work/build" --prefix "$work/prefix" >/dev/null

cmake -S "$source_dir/tests/install/consumer" -B "$work/consumer" -G Ninja \
  -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/consumer" >/dev/null
"$work/consumer/consumer"
