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
#     none of them (no C++ compiler enabled, or no <version> header), with
#     a warning that the package will refuse every host. Where the
#     configurations of a multi-configuration generator use different
#     libraries, the configure stops with an error that names each
#     configuration and its library: one package records one library.
#   velk_cxx_stdlib_refusal(<out> <package's library>)
#     <out> becomes the text that refuses this project, or "" where its
#     library is the package's or cannot be told. A package that records
#     no library ("") refuses every project: it cannot tell whether it links.
#
# The probe compiles (never links or runs, so that cross toolchains answer
# too) one small source per candidate, with what the build compiles a
# source with: the compiler, CMAKE_CXX_FLAGS and the build type's
# CMAKE_CXX_FLAGS_<CONFIG>, the toolchain file and the current directory's
# compile options (those without generator expressions). Options given to
# one target alone are not seen. A try_compile by itself adds the flags of
# CMAKE_TRY_COMPILE_CONFIGURATION only (none with a single-configuration
# generator where it is unset, Debug's with a multi-configuration one), so
# the probe sets it to the configuration it probes:
#   - a single-configuration generator: CMAKE_BUILD_TYPE, and no build
#     type's flags where it is empty, as in the build;
#   - a multi-configuration generator: each of CMAKE_CONFIGURATION_TYPES.
#     velk_cxx_stdlib stops where they use different libraries, and
#     velk_cxx_stdlib_refusal refuses a project any of whose
#     configurations uses another library than the package's.
# The answer is cached under a key of the compiler (its path, kind and
# version), the flags of every configuration probed, the toolchain's
# variables and the probe's own text and candidates, and probed again
# whenever any of those changes.

cmake_policy(PUSH)
# try_compile passes CMAKE_CXX_FLAGS_<CONFIG> of the configuration it builds
# (CMake 3.7's behaviour), whatever policies the including project sets.
cmake_policy(SET CMP0066 NEW)

function(_velk_cxx_stdlib_options out)
  get_directory_property(options COMPILE_OPTIONS)
  # A generator expression has no value before generation.
  list(FILTER options EXCLUDE REGEX "\\$<")
  set(${out} "${options}" PARENT_SCOPE)
endfunction()

# The configurations probed, each as "=<config>" in the list: a single
# configuration's name may be "", which a list cannot hold as an element.
function(_velk_cxx_stdlib_configs out)
  get_property(multi GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  set(configs)
  if(multi)
    foreach(config IN LISTS CMAKE_CONFIGURATION_TYPES)
      list(APPEND configs "=${config}")
    endforeach()
  endif()
  if(NOT configs)
    set(configs "=${CMAKE_BUILD_TYPE}")
  endif()
  set(${out} "${configs}" PARENT_SCOPE)
endfunction()

# The flags a source of this directory is compiled with in <config> ("" for
# none).
function(_velk_cxx_stdlib_flags out config)
  _velk_cxx_stdlib_options(options)
  set(flags "${CMAKE_CXX_FLAGS}")
  if(NOT config STREQUAL "")
    string(TOUPPER "${config}" type)
    string(APPEND flags " ${CMAKE_CXX_FLAGS_${type}}")
  endif()
  list(JOIN options " " options)
  string(APPEND flags " ${options}")
  string(STRIP "${flags}" flags)
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

# <out> becomes the list of "<config>=<library>" of every configuration
# probed, from the cache where its key is the same.
function(_velk_cxx_stdlib_probe out)
  # Each library with the number the probe gives it.
  set(candidates libstdc++=1 libc++=2 msvc-stl=3)
  set(probe [=[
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
  _velk_cxx_stdlib_configs(configs)
  set(key "${CMAKE_CXX_COMPILER}|${CMAKE_CXX_COMPILER_ID}|${CMAKE_CXX_COMPILER_VERSION}|${CMAKE_CXX_COMPILER_TARGET}")
  string(APPEND key "|${CMAKE_CXX_COMPILER_EXTERNAL_TOOLCHAIN}|${CMAKE_TOOLCHAIN_FILE}|${CMAKE_SYSROOT}")
  string(APPEND key "|${CMAKE_OSX_SYSROOT}|${CMAKE_OSX_DEPLOYMENT_TARGET}|${CMAKE_OSX_ARCHITECTURES}")
  foreach(name IN LISTS CMAKE_TRY_COMPILE_PLATFORM_VARIABLES)
    string(APPEND key "|${name}=${${name}}")
  endforeach()
  foreach(config IN LISTS configs)
    string(SUBSTRING "${config}" 1 -1 config)
    _velk_cxx_stdlib_flags(flags "${config}")
    string(APPEND key "|${config}:${flags}")
  endforeach()
  string(APPEND key "|${candidates}|${probe}")
  string(SHA1 key "${key}")
  if(DEFINED CACHE{VELK_CXX_STDLIB_PROBE_KEY} AND VELK_CXX_STDLIB_PROBE_KEY STREQUAL key)
    set(${out} "${VELK_CXX_STDLIB_PROBED}" PARENT_SCOPE)
    return()
  endif()

  set(dir "${CMAKE_BINARY_DIR}${CMAKE_FILES_DIRECTORY}/velk_cxx_stdlib")
  set(source "${dir}/probe.cpp")
  file(WRITE "${source}" "${probe}")
  _velk_cxx_stdlib_options(options)
  message(CHECK_START "Detecting the C++ standard library")
  # Compiled, not linked: a cross toolchain need not link a program.
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
  set(answers)
  set(shown)
  foreach(config IN LISTS configs)
    string(SUBSTRING "${config}" 1 -1 config)
    # The build type's flags: try_compile adds CMAKE_CXX_FLAGS_<CONFIG> of
    # this configuration, and none for "".
    set(CMAKE_TRY_COMPILE_CONFIGURATION "${config}")
    set(found "")
    foreach(candidate IN LISTS candidates)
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
    list(APPEND answers "${config}=${found}")
    if(found STREQUAL "")
      set(found "none that velk tells apart")
    endif()
    if(config STREQUAL "")
      list(APPEND shown "${found}")
    else()
      list(APPEND shown "${config}: ${found}")
    endif()
  endforeach()
  _velk_cxx_stdlib_answer(answer "${answers}")
  list(JOIN shown ", " shown)
  if(answer STREQUAL "")
    message(CHECK_FAIL "${shown}")
  else()
    message(CHECK_PASS "${shown}")
  endif()
  set(VELK_CXX_STDLIB_PROBE_KEY "${key}" CACHE INTERNAL "The compiler, flags and probe of the C++ standard library probe")
  set(VELK_CXX_STDLIB_PROBED "${answers}" CACHE INTERNAL "The C++ standard library of each configuration probed")
  set(${out} "${answers}" PARENT_SCOPE)
endfunction()

# The one library of all the configurations' <answers>, or "".
function(_velk_cxx_stdlib_answer out answers)
  set(libraries)
  foreach(answer IN LISTS answers)
    string(REGEX REPLACE "^[^=]*=" "" library "${answer}")
    list(APPEND libraries "${library}")
  endforeach()
  list(REMOVE_DUPLICATES libraries)
  list(LENGTH libraries count)
  if(count EQUAL 1)
    set(${out} "${libraries}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

function(velk_cxx_stdlib out)
  get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
  list(FIND languages CXX enabled)
  if(enabled EQUAL -1)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  _velk_cxx_stdlib_probe(answers)
  _velk_cxx_stdlib_answer(answer "${answers}")
  if(answer STREQUAL "")
    set(told)
    set(shown)
    foreach(entry IN LISTS answers)
      string(REGEX MATCH "^([^=]*)=(.*)$" pair "${entry}")
      if(NOT CMAKE_MATCH_2 STREQUAL "")
        list(APPEND told "${CMAKE_MATCH_2}")
      endif()
      set(library "${CMAKE_MATCH_2}")
      if(library STREQUAL "")
        set(library "none that velk tells apart")
      endif()
      list(APPEND shown "${CMAKE_MATCH_1}: ${library}")
    endforeach()
    list(REMOVE_DUPLICATES told)
    list(LENGTH told count)
    list(JOIN shown ", " shown)
    if(count GREATER 1)
      message(FATAL_ERROR "velk's configurations use different C++ standard libraries (${shown}), and one "
                          "package can record only one. Give every configuration the same compiler flags for the "
                          "standard library (CMAKE_CXX_FLAGS_<CONFIG>), or limit CMAKE_CONFIGURATION_TYPES to "
                          "configurations that agree, or build each library with a generator of one "
                          "configuration into a package of its own.")
    endif()
    message(WARNING "velk cannot tell which C++ standard library this build uses (${shown}). Its installed "
                    "package records none and refuses every host project.")
  endif()
  set(${out} "${answer}" PARENT_SCOPE)
endfunction()

function(velk_cxx_stdlib_refusal out package)
  set(${out} "" PARENT_SCOPE)
  if(package STREQUAL "")
    # No semicolon in the text: find_package would print it as a line break.
    string(CONCAT text "velk's package records no C++ standard library (velk_CXX_STDLIB is empty): its build "
             "could not tell which one it was compiled for, so whether it links here cannot be told either. "
             "Build and install velk again with a compiler and flags whose library its configure names "
             "(\"Detecting the C++ standard library\") and point velk_DIR or CMAKE_PREFIX_PATH at that package.")
    set(${out} "${text}" PARENT_SCOPE)
    return()
  endif()
  get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
  list(FIND languages CXX enabled)
  if(enabled EQUAL -1)
    return()
  endif()
  # The first configuration whose library is told and is not the package's.
  _velk_cxx_stdlib_probe(answers)
  set(mine "")
  foreach(answer IN LISTS answers)
    string(REGEX MATCH "^([^=]*)=(.*)$" pair "${answer}")
    if(NOT CMAKE_MATCH_2 STREQUAL "" AND NOT CMAKE_MATCH_2 STREQUAL package)
      set(config "${CMAKE_MATCH_1}")
      set(mine "${CMAKE_MATCH_2}")
      break()
    endif()
  endforeach()
  if(mine STREQUAL "")
    return()
  endif()
  _velk_cxx_stdlib_flags(flags "${config}")
  if(flags STREQUAL "")
    set(flags "none")
  endif()
  if(config STREQUAL "")
    set(flags "flags: ${flags}")
  else()
    set(flags "${config} flags: ${flags}")
  endif()
  string(CONCAT text "velk was built for ${package} and cannot be linked here: this project's C++ compiler "
           "(${CMAKE_CXX_COMPILER}, ${flags}) uses ${mine}. A static C++ library links only "
           "against the C++ standard library it was compiled for (the mismatch fails at link time, "
           "as undefined std:: symbols). Build and install velk with this project's compiler and "
           "flags (the same CMAKE_TOOLCHAIN_FILE, or CMAKE_CXX_COMPILER, CMAKE_CXX_FLAGS and the "
           "build type's CMAKE_CXX_FLAGS_<CONFIG>) and point velk_DIR or CMAKE_PREFIX_PATH at that package.")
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

cmake_policy(POP)
