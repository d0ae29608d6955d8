# Reads the device presets (CMakePresets.json) and the minimums the README
# states ("Building for the devices", the table of least releases).
#
#   cmake -DSOURCE_DIR=<dir> -DMODE=check -P presets.cmake
#     CMake reads every preset (android-arm64-v8a, android-armeabi-v7a,
#     ios-arm64), and the presets' deployment minimums are the README's: the
#     iOS deployment target, and the Android API level of both Android presets.
#   cmake -DSOURCE_DIR=<dir> -DMODE=print -DWHAT=ios|macos -P presets.cmake
#     Prints the iOS deployment target of the ios-arm64 preset, or the macOS
#     minimum the README states (no preset builds for macOS).
# CMake 3.21 reads a presets file of version 3 (toolchainFile); string(JSON)
# is 3.19's.
cmake_minimum_required(VERSION 3.22)
set(velk_presets android-arm64-v8a android-armeabi-v7a ios-arm64)

file(READ "${SOURCE_DIR}/CMakePresets.json" velk_presets_json)

# The configure preset named `name` as JSON, or a failure.
function(velk_preset out name)
  string(JSON count LENGTH "${velk_presets_json}" configurePresets)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON preset GET "${velk_presets_json}" configurePresets ${i})
    string(JSON preset_name GET "${preset}" name)
    if(preset_name STREQUAL name)
      set(${out} "${preset}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "CMakePresets.json has no configure preset ${name}")
endfunction()

# A cache variable of a preset, its own or the first that a preset it
# inherits from sets; empty where none sets it.
function(velk_preset_variable out name variable)
  velk_preset(preset "${name}")
  string(JSON value ERROR_VARIABLE missing GET "${preset}" cacheVariables ${variable})
  if(NOT missing)
    set(${out} "${value}" PARENT_SCOPE)
    return()
  endif()
  set(value "")
  string(JSON inherits ERROR_VARIABLE none GET "${preset}" inherits)
  if(NOT none)
    string(JSON kind TYPE "${preset}" inherits)
    if(kind STREQUAL "ARRAY")
      string(JSON count LENGTH "${preset}" inherits)
      math(EXPR last "${count} - 1")
      set(parents)
      foreach(i RANGE ${last})
        string(JSON parent GET "${preset}" inherits ${i})
        list(APPEND parents "${parent}")
      endforeach()
    else()
      set(parents "${inherits}")
    endif()
    foreach(parent IN LISTS parents)
      velk_preset_variable(value "${parent}" ${variable})
      if(NOT value STREQUAL "")
        break()
      endif()
    endforeach()
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The README's table of least releases: iOS (with macOS) and Android's API level.
file(STRINGS "${SOURCE_DIR}/README.md" velk_ios_row REGEX "^\\| iOS \\|")
file(STRINGS "${SOURCE_DIR}/README.md" velk_android_row REGEX "^\\| Android \\|")
if(NOT velk_ios_row MATCHES "^\\| iOS \\| ([0-9]+\\.[0-9]+) \\(macOS ([0-9]+\\.[0-9]+)\\) \\|")
  message(FATAL_ERROR "README.md: no row \"| iOS | <release> (macOS <release>) |\" in the table of least releases")
endif()
set(velk_readme_ios "${CMAKE_MATCH_1}")
set(velk_readme_macos "${CMAKE_MATCH_2}")
if(NOT velk_android_row MATCHES "^\\| Android \\| API level ([0-9]+)[ (]")
  message(FATAL_ERROR "README.md: no row \"| Android | API level <n> ...\" in the table of least releases")
endif()
set(velk_readme_android "${CMAKE_MATCH_1}")

if(MODE STREQUAL "print")
  if(WHAT STREQUAL "ios")
    velk_preset_variable(value ios-arm64 CMAKE_OSX_DEPLOYMENT_TARGET)
  elseif(WHAT STREQUAL "macos")
    set(value "${velk_readme_macos}")
  else()
    message(FATAL_ERROR "WHAT must be ios or macos")
  endif()
  if(value STREQUAL "")
    message(FATAL_ERROR "no ${WHAT} minimum found")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${value}")
  return()
endif()

if(NOT MODE STREQUAL "check")
  message(FATAL_ERROR "MODE must be check or print")
endif()

# CMake itself reads the file: a preset it cannot read fails the listing.
execute_process(COMMAND ${CMAKE_COMMAND} --list-presets WORKING_DIRECTORY "${SOURCE_DIR}"
                RESULT_VARIABLE listed OUTPUT_VARIABLE listing ERROR_VARIABLE listing)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "cmake --list-presets fails:\n${listing}")
endif()
set(failures)
foreach(name IN LISTS velk_presets)
  if(NOT listing MATCHES "\"${name}\"")
    list(APPEND failures "cmake --list-presets does not list ${name}")
  endif()
endforeach()

velk_preset_variable(ios ios-arm64 CMAKE_OSX_DEPLOYMENT_TARGET)
if(NOT ios STREQUAL velk_readme_ios)
  list(APPEND failures "ios-arm64 sets CMAKE_OSX_DEPLOYMENT_TARGET \"${ios}\", the README states iOS ${velk_readme_ios}")
endif()
foreach(name android-arm64-v8a android-armeabi-v7a)
  velk_preset_variable(platform ${name} ANDROID_PLATFORM)
  if(NOT platform STREQUAL "android-${velk_readme_android}")
    list(APPEND failures "${name} sets ANDROID_PLATFORM \"${platform}\", the README states API level ${velk_readme_android}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "The presets and the README disagree:\n  ${text}")
endif()
list(JOIN velk_presets ", " names)
message("Presets read: ${names}; iOS ${velk_readme_ios} and Android API level ${velk_readme_android}, as the README states")
