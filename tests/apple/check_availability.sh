#!/usr/bin/env bash
# Compiles library sources (syntax only, in parallel) as for an Apple device,
# with libc++'s availability markup for Apple's systems switched on: a source
# that asks the C++ library for what Apple's system library has only from a
# release later than the stated minimum is refused, as Xcode would refuse it.
#
#   check_availability.sh CLANGXX SOURCE_DIR
#     every velk/**/*.cpp at the iOS deployment target of the ios-arm64
#     preset (CMakePresets.json)
#   check_availability.sh CLANGXX SOURCE_DIR --probe
#     the check itself: a double written with std::to_chars
#     (double_to_chars_probe.cpp) is taken at the iOS deployment target and
#     at the macOS minimum the README states, and refused one minor release
#     below each
#
# CLANGXX is clang 19, with LLVM's libc++ 19 beside it (Debian's clang-19 and
# libc++-19-dev). Debian's libc++ switches the markup off in __config_site;
# a copy without that line is put ahead of it. There is no Apple SDK here:
# the C headers are glibc's for 64-bit ARM (Debian's libc6-dev-arm64-cross),
# read with the declarations that Apple's C library has too (_GNU_SOURCE for
# the *_l locale functions, __NO_CTYPE for ctype as functions), with a
# stand-in <xlocale.h> (c_headers/) for the three that glibc lacks, and one
# <mach-o/dyld.h> for the dyld function the library calls.
# simdjson, Boost.URL and fast_float are the machine's, from /usr/include.
set -euo pipefail
[ $# -eq 2 ] || [ $# -eq 3 ] && [ "${3:---probe}" = --probe ] ||
  { echo "usage: check_availability.sh CLANGXX SOURCE_DIR [--probe]" >&2; exit 2; }
clangxx="$1"
source_dir="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

libcxx="$(dirname "$(readlink -f "$(command -v "$clangxx")")")/../include/c++/v1"
[ -f "$libcxx/__config_site" ] || { echo "no libc++ headers at $libcxx (Debian's libc++-19-dev)" >&2; exit 1; }
c_headers=/usr/aarch64-linux-gnu/include
[ -f "$c_headers/stdio.h" ] || { echo "no C headers at $c_headers (Debian's libc6-dev-arm64-cross)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/markup"
sed '/_LIBCPP_HAS_NO_VENDOR_AVAILABILITY_ANNOTATIONS/d' "$libcxx/__config_site" >"$work/markup/__config_site"
cd "$source_dir"

# The stated minimum of `ios` (the preset's) or `macos` (the README's).
minimum() { cmake -DSOURCE_DIR="$source_dir" -DMODE=print -DWHAT="$1" -P "$source_dir/tests/presets/presets.cmake"; }
# One minor release below a version (16.4 for 16.5, 16.0 for 17.0).
below() {
  local major="${1%%.*}" minor="${1#*.}"
  minor="${minor%%.*}"
  if [ "$minor" -gt 0 ]; then echo "$major.$((minor - 1))"; else echo "$((major - 1)).0"; fi
}

# compile TARGET FILE...: compiles the files for the target triple, prints
# the diagnostics of those that fail and a summary; fails when any does.
compile() {
  local target="$1" logs="$work/logs-$1" file log failed=0
  shift
  mkdir -p "$logs"
  # -U__nonnull: clang defines it on Apple's systems for its nullability
  # keyword, while glibc's headers name an attribute with it.
  local flags=(--target="$target" -std=c++20 -fsyntax-only -Werror=unguarded-availability
               -Werror=unguarded-availability-new -nostdinc++ -isystem "$work/markup" -isystem "$libcxx"
               -isystem "$here/c_headers" -isystem "$c_headers" -idirafter /usr/include -D_GNU_SOURCE -D__NO_CTYPE
               -U__nonnull -DSIMDJSON_NO_PORTABILITY_WARNING -I"$source_dir")
  printf '"%s"\n' "${flags[@]}" >"$logs/flags"
  # shellcheck disable=SC2016
  printf '%s\n' "$@" | clangxx="$clangxx" logs="$logs" xargs -P "${VELK_JOBS:-$(nproc)}" -I{} sh -c \
    'log="$logs/$(printf %s "$1" | tr / _)"; "$clangxx" @"$logs/flags" "$1" >"$log.log" 2>&1 || : >"$log.failed"' _ {}
  for file in "$@"; do
    log="$logs/$(printf %s "$file" | tr / _)"
    if [ -f "$log.failed" ]; then
      failed=$((failed + 1))
      cat "$log.log"
    fi
  done
  if [ "$failed" -gt 0 ]; then
    echo "$failed of $# sources do not compile with Apple's availability markup for $target"
    return 1
  fi
  echo "$# sources compile with Apple's availability markup for $target"
}

if [ $# -eq 2 ]; then
  mapfile -t files < <(find velk -name '*.cpp' | sort)
  compile "arm64-apple-ios$(minimum ios)" "${files[@]}"
  exit
fi

# The probe: taken at each minimum, refused below it with the markup's reason.
probe=tests/apple/double_to_chars_probe.cpp
status=0
for system in ios macos; do
  version="$(minimum "$system")"
  name=iOS
  [ "$system" = ios ] || name=macOS
  if out="$(compile "arm64-apple-$system$version" "$probe")"; then
    echo "taken at $name $version"
  else
    printf '%s\n' "$out"
    echo "FAILED: the probe does not compile at $name $version"
    status=1
  fi
  lower="$(below "$version")"
  if out="$(compile "arm64-apple-$system$lower" "$probe")"; then
    echo "FAILED: the probe compiles at $name $lower, below the minimum: the markup is not on"
    status=1
  elif grep -q "'to_chars' is unavailable: introduced in $name" <<<"$out"; then
    echo "refused at $name $lower: $(grep -o "'to_chars' is unavailable: introduced in $name [0-9.]*" <<<"$out")"
  else
    printf '%s\n' "$out"
    echo "FAILED: the probe fails at $name $lower for another reason than the markup"
    status=1
  fi
done
exit "$status"
