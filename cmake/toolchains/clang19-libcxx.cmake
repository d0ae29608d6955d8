# The build machine with clang 19 and LLVM's libc++ 19, the newest libc++
# generation of the mobile toolchains (the Android NDK r28's, Xcode 16.3's;
# clang19-libcxx16.cmake holds the oldest). Every C++ dependency must be built against
# libc++ too: scripts/targets builds GoogleTest and simdjson from Debian's
# sources into a prefix it puts first on CMAKE_PREFIX_PATH, and the library
# reads Boost.URL header-only (VELK_BOOST_URL_HEADER_ONLY), since Debian's
# compiled Boost.URL is built against libstdc++.
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_FLAGS_INIT "-stdlib=libc++")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-stdlib=libc++ -fuse-ld=lld")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-stdlib=libc++ -fuse-ld=lld")
set(VELK_BOOST_URL_HEADER_ONLY ON CACHE BOOL "")
