# Which C++ standard library the including project's C++ compiler uses, read
# from the macros that the library's <version> header defines (not from the
# compiler's name: clang on Linux uses libstdc++ unless told -stdlib=libc++).
# The library's build records its own in the installed velkConfig.cmake, and
# velkConfig.cmake refuses a host project that uses another: a static C++
# library links only against the standard library it was compiled for, and
# the mismatch would otherwise surface only at link time, as undefined std::
# symbols.
#
#   velk_cxx_stdlib(<out>)
#     <out> becomes libstdc++, libc++, msvc-stl, or "" where the probe tells
#     none of them (no C++ compiler enabled, or no <version> header).
#   velk_cxx_stdlib_refusal(<out> <package's library>)
#     <out> becomes the text that refuses this project, or "" where its
#     library is the package's or cannot be told.
#
# The probe compiles (never links or runs, so that cross toolchains answer
# too) one small source per candidate, with what a try_compile sees of the
# project: the compiler, CMAKE_CXX_FLAGS and the build type's flags, the
# toolchain file and the current directory's compile options. Options given
# to one target alone are not seen. The answer is cached and read again only
# when any of those changes.

function(_velk_cxx_stdlib_options out)
  get_directory_property(options COMPILE_OPTIONS)
  # A generator expression has no value before generation.
  list(FILTER options EXCLUDE REGEX "\\$<")
  set(${out} "${options}" PARENT_SCOPE)
endfunction()

function(_velk_cxx_stdlib_flags out)
  _velk_cxx_stdlib_options(options)
  set(flags "${CMAKE_CXX_FLAGS}")
  if(CMAKE_BUILD_TYPE)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    string(APPEND flags " ${CMAKE_CXX_FLAGS_${type}}")
  endif()
  list(JOIN options " " options)
  string(APPEND flags " ${options}")
  string(STRIP "${flags}" flags)
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

function(velk_cxx_stdlib out)
  get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
  list(FIND languages CXX enabled)
  if(enabled EQUAL -1)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  _velk_cxx_stdlib_options(options)
  _velk_cxx_stdlib_flags(flags)
  string(SHA1 key "${CMAKE_CXX_COMPILER}|${CMAKE_CXX_COMPILER_TARGET}|${flags}|${CMAKE_TOOLCHAIN_FILE}|${CMAKE_SYSROOT}|${CMAKE_OSX_SYSROOT}|${CMAKE_OSX_DEPLOYMENT_TARGET}")
  if(DEFINED CACHE{VELK_CXX_STDLIB_PROBE_KEY} AND VELK_CXX_STDLIB_PROBE_KEY STREQUAL key)
    set(${out} "${VELK_CXX_STDLIB_PROBED}" PARENT_SCOPE)
    return()
  endif()

  set(dir "${CMAKE_BINARY_DIR}${CMAKE_FILES_DIRECTORY}/velk_cxx_stdlib")
  set(source "${dir}/probe.cpp")
  file(WRITE "${source}" [=[
#include <version>
#if defined(_LIBCPP_VERSION)
#define VELK_PROBE_FOUND 2
#elif defined(__GLIBCXX__)
#define VELK_PROBE_FOUND 1
#elif defined(_MSVC_STL_VERSION)
#define VELK_PROBE_FOUND 3
#else
#define VELK_PROBE_FOUND 0
#endif
#if VELK_PROBE_FOUND != VELK_PROBE_EXPECT
#error "another C++ standard library"
#endif
]=])
  message(CHECK_START "Detecting the C++ standard library")
  # Compiled, not linked: a cross toolchain need not link a program.
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
  set(found "")
  # Each library with the number the probe gives it.
  foreach(candidate libstdc++=1 libc++=2 msvc-stl=3)
    string(REGEX MATCH "^(.*)=([0-9]+)$" pair "${candidate}")
    set(name "${CMAKE_MATCH_1}")
    try_compile(matches "${dir}/build" "${source}"
                COMPILE_DEFINITIONS -DVELK_PROBE_EXPECT=${CMAKE_MATCH_2} ${options}
                CXX_STANDARD 20)
    if(matches)
      set(found "${name}")
      break()
    endif()
  endforeach()
  if(found)
    message(CHECK_PASS "${found}")
  else()
    message(CHECK_FAIL "none that velk tells apart")
  endif()
  set(VELK_CXX_STDLIB_PROBE_KEY "${key}" CACHE INTERNAL "The compiler and flags of the C++ standard library probe")
  set(VELK_CXX_STDLIB_PROBED "${found}" CACHE INTERNAL "The C++ standard library of the compiler and flags probed")
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(velk_cxx_stdlib_refusal out package)
  set(${out} "" PARENT_SCOPE)
  if(package STREQUAL "")
    return()
  endif()
  velk_cxx_stdlib(mine)
  if(mine STREQUAL "" OR mine STREQUAL package)
    return()
  endif()
  _velk_cxx_stdlib_flags(flags)
  if(flags STREQUAL "")
    set(flags "none")
  endif()
  string(CONCAT text "velk was built for ${package} and cannot be linked here: this project's C++ compiler "
           "(${CMAKE_CXX_COMPILER}, flags: ${flags}) uses ${mine}. A static C++ library links only "
           "against the C++ standard library it was compiled for (the mismatch fails at link time, "
           "as undefined std:: symbols). Build and install velk with this project's compiler and "
           "flags (the same CMAKE_TOOLCHAIN_FILE, or CMAKE_CXX_COMPILER and CMAKE_CXX_FLAGS) and "
           "point velk_DIR or CMAKE_PREFIX_PATH at that package.")
  # No semicolon in the text: find_package would print it as a line break.
  if(mine STREQUAL "libc++")
    string(APPEND text " For libc++ its C++ dependencies must be built for libc++ too: simdjson "
                       "from its sources with the same toolchain, and Boost.URL compiled into velk "
                       "from its headers (-DVELK_BOOST_URL_HEADER_ONLY=ON).")
  endif()
  string(APPEND text " See the README, \"Using the package\", and docs/targets.md, "
                     "\"A package for one C++ standard library\".")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
