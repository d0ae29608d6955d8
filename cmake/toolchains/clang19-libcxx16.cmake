# clang 19 with LLVM's libc++ 16, the oldest libc++ generation an app's
# toolchain may bring (Xcode 15's). The headers and libraries of Debian's
# libc++ 16 packages are unpacked, not installed, under the directory named
# by the environment variable VELK_LIBCXX_ROOT (scripts/targets fills it);
# installing them would remove libc++ 19. Everything else is as in
# clang19-libcxx.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/clang19-libcxx.cmake)

if(NOT DEFINED ENV{VELK_LIBCXX_ROOT})
  message(FATAL_ERROR "VELK_LIBCXX_ROOT names no directory: set it to the unpacked libc++ 16 packages")
endif()
set(velk_libcxx $ENV{VELK_LIBCXX_ROOT}/usr/lib/llvm-16)
# Its headers instead of clang's own libc++'s (-nostdinc++ in place of
# -stdlib=libc++, which would then go unused), and its libraries found, and
# loaded at run time, before any other.
set(CMAKE_CXX_FLAGS_INIT "-nostdinc++ -isystem ${velk_libcxx}/include/c++/v1")
foreach(kind EXE SHARED MODULE)
  string(APPEND CMAKE_${kind}_LINKER_FLAGS_INIT " -L${velk_libcxx}/lib -Wl,-rpath,${velk_libcxx}/lib")
endforeach()
