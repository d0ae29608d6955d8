# Shared by scripts/test, scripts/demo and scripts/fuzz: installs the Debian
# packages named in "$@" when any of them is missing.
velk_install_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

VELK_BUILD_PACKAGES=(g++ cmake ninja-build pkg-config libsimdjson-dev libboost-url1.81-dev libfast-float-dev)
# clang 19, libc++ 19 and glibc's headers for 64-bit ARM: the check of Apple's
# availability markup (tests/apple/check_availability.sh).
VELK_TEST_PACKAGES=(googletest libgtest-dev libsqlite3-dev clang-format clang-19 libc++-19-dev libc6-dev-arm64-cross)
VELK_DEMO_PACKAGES=(libsqlite3-dev)
VELK_FUZZ_PACKAGES=(clang libclang-rt-14-dev)
