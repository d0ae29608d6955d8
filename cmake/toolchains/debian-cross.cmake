# Cross builds with Debian's cross compilers, run under qemu-user. Included by
# the per-target files of this directory, which set VELK_TARGET_TRIPLET,
# VELK_TARGET_PROCESSOR and VELK_TARGET_QEMU.
#
# The target's dependencies (simdjson, Boost.URL, GoogleTest, SQLite) are the
# Debian packages of the target's architecture unpacked under the directory
# named by the environment variable VELK_TARGET_SYSROOT (scripts/targets
# fills it); the C and C++ libraries are the cross compiler's own, under
# /usr/<triplet>.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${VELK_TARGET_PROCESSOR})
set(CMAKE_LIBRARY_ARCHITECTURE ${VELK_TARGET_TRIPLET})
set(CMAKE_CXX_COMPILER ${VELK_TARGET_TRIPLET}-g++)
# GCC 12 optimising warns that members of a std::optional copied whole "may
# be used uninitialized" where they are not; the sanitizer build at -O0
# keeps the warning.
string(APPEND CMAKE_CXX_FLAGS_INIT " -Wno-maybe-uninitialized")

if(NOT DEFINED ENV{VELK_TARGET_SYSROOT})
  message(FATAL_ERROR "VELK_TARGET_SYSROOT names no directory: set it to the unpacked packages of ${VELK_TARGET_TRIPLET}")
endif()
set(velk_sysroot $ENV{VELK_TARGET_SYSROOT})
set(CMAKE_FIND_ROOT_PATH ${velk_sysroot} /usr/${VELK_TARGET_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs (and the test discovery, and the generated documents'
# programs) run under qemu-user, with the cross compiler's C library as the
# guest's root and the unpacked packages' shared libraries on its search path.
set(CMAKE_CROSSCOMPILING_EMULATOR ${VELK_TARGET_QEMU} -L /usr/${VELK_TARGET_TRIPLET} -E
                                  LD_LIBRARY_PATH=${velk_sysroot}/usr/lib/${VELK_TARGET_TRIPLET})
