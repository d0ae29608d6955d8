# Installs the library of this test build into a prefix of its own and
# configures (never builds) host projects against the package: one whose C++
# compiler uses another C++ standard library is refused at configure time
# with the reason, and one that uses the package's own is not; the package
# with its record emptied refuses that one too.
#
#   cmake -DBUILD_DIR=<test build> -DSOURCE_DIR=<repo> -DWORK=<scratch dir>
#         -DGENERATOR=<generator> -DPACKAGE_STDLIB=<libstdc++|libc++>
#         -DSAME_CXX=<this build's compiler> "-DSAME_FLAGS=<its flags>"
#         [-DSAME_TOOLCHAIN=<its toolchain file>] ["-DSAME_PREFIX_PATH=<its prefixes>"]
#         [-DOTHER_CXX=<compiler> "-DOTHER_FLAGS=<its flags>" -DOTHER_STDLIB=<its library>]
#         [-DALSO_SAME_CXX=<another compiler that uses the package's library>]
#         [-DFLAG_CXX=<compiler> -DFLAG=<its flag> -DFLAG_STDLIB=<the library the flag chooses>]
#         [-DOTHER_PROCESSOR_CXX=<a compiler for another processor> "-DOTHER_PROCESSOR_ARGS=<its system's settings>"
#          "-DPACKAGE_REFUSAL=<what its refusal names>"]
#         -P check_stdlib.cmake
# With OTHER_PROCESSOR_CXX, a host project built for another processor (of
# the same pointer width where the build machine has one) does not find the
# package: its version file turns it away, naming what it was built for
# (its system and processor, or its pointer width where the two differ).
# Without OTHER_CXX (a cross build) only this build's own compiler and
# toolchain are configured. With FLAG_CXX the flag is given in a build type's
# flags alone (CMAKE_CXX_FLAGS_RELEASE), where the probe must see it: in the
# library's own build, which must record its library, and in host projects
# (the cases where it makes them refused need a package for the library
# that FLAG_CXX uses without the flag), and the library configured with
# Ninja Multi-Config, whose configurations then disagree, must stop.
if(PACKAGE_STDLIB STREQUAL "")
  message(FATAL_ERROR "this build's probe told no C++ standard library (velk_CXX_STDLIB is empty, see "
                      "\"Detecting the C++ standard library\" in its configure output): its package would take "
                      "a host project of any library")
endif()
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK}/prefix"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD_DIR} failed:\n${output}")
endif()
file(GLOB_RECURSE config "${WORK}/prefix/*/velkConfig.cmake")
get_filename_component(package_dir "${config}" DIRECTORY)

set(failures)
# A velkConfig.cmake records <library>, or the failure names what it records.
function(check_record name config library)
  file(STRINGS "${config}" record REGEX "^set\\(velk_CXX_STDLIB ")
  if(NOT record STREQUAL "set(velk_CXX_STDLIB \"${library}\")")
    set(failures ${failures} "${name}: ${config} records \"${record}\", not ${library}" PARENT_SCOPE)
  else()
    message("${name}: records ${library} as expected")
  endif()
endfunction()
check_record("the installed package" "${config}" "${PACKAGE_STDLIB}")
# A configure that must stop: it failed, and its output, line ends and runs
# of spaces read as one space, matches <pattern>; or the failure says not.
function(check_refused name status output pattern)
  string(REGEX REPLACE "[ \n]+" " " flat "${output}")
  if(status EQUAL 0 OR NOT flat MATCHES "${pattern}")
    set(failures ${failures} "${name}: exit ${status} (expected a failure), output not matching \"${pattern}\":\n${output}"
        PARENT_SCOPE)
  else()
    message("${name}: refused as expected")
  endif()
endfunction()

set(prefix_args)
if(SAME_PREFIX_PATH)
  string(REPLACE ";" "\\;" prefixes "${SAME_PREFIX_PATH}")
  set(prefix_args "-DCMAKE_PREFIX_PATH=${prefixes}")
endif()
# The library's own build, configured (not built) with the flag in its
# Release flags alone, records the library the flag chooses.
if(FLAG_CXX)
  set(library_build "${WORK}/library")
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${library_build}" -G "${GENERATOR}"
                          -DCMAKE_CXX_COMPILER=${FLAG_CXX} -DCMAKE_BUILD_TYPE=Release
                          "-DCMAKE_CXX_FLAGS_RELEASE=-O3 -DNDEBUG ${FLAG}" ${prefix_args}
                          -DVELK_BUILD_TESTS=OFF -DVELK_BUILD_EXAMPLES=OFF -DVELK_BUILD_BENCH=OFF
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    list(APPEND failures "the library with ${FLAG} in CMAKE_CXX_FLAGS_RELEASE: its configure failed:\n${output}")
  else()
    check_record("the library with ${FLAG} in CMAKE_CXX_FLAGS_RELEASE" "${library_build}/velkConfig.cmake"
                 "${FLAG_STDLIB}")
  endif()
endif()
# With Ninja Multi-Config and the flag in the Release flags alone, the
# library's configurations use two libraries: its configure stops and names
# each configuration's, rather than recording none.
if(FLAG_CXX AND NOT FLAG_STDLIB STREQUAL PACKAGE_STDLIB AND GENERATOR MATCHES "^Ninja")
  set(name "the library with ${FLAG} in CMAKE_CXX_FLAGS_RELEASE, Ninja Multi-Config")
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK}/library_multi" -G "Ninja Multi-Config"
                          -DCMAKE_CXX_COMPILER=${FLAG_CXX} "-DCMAKE_CONFIGURATION_TYPES=Debug;Release"
                          "-DCMAKE_CXX_FLAGS_RELEASE=-O3 -DNDEBUG ${FLAG}" ${prefix_args}
                          -DVELK_BUILD_TESTS=OFF -DVELK_BUILD_EXAMPLES=OFF -DVELK_BUILD_BENCH=OFF
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(pattern "velk's configurations use different C++ standard libraries [(]Debug: ${PACKAGE_STDLIB}, Release: ${FLAG_STDLIB}[)]")
  string(REPLACE "+" "\\+" pattern "${pattern}")
  check_refused("${name}" "${status}" "${output}" "${pattern}")
endif()

# Host projects besides tests/install/consumer: the library chosen by the
# directory's compile options rather than CMAKE_CXX_FLAGS, and the package
# asked for without REQUIRED.
file(WRITE "${WORK}/options/CMakeLists.txt" "cmake_minimum_required(VERSION 3.22)
project(velk_options_consumer LANGUAGES CXX)
add_compile_options(${OTHER_FLAGS})
find_package(velk CONFIG REQUIRED)
")
file(WRITE "${WORK}/optional/CMakeLists.txt" "cmake_minimum_required(VERSION 3.22)
project(velk_optional_consumer LANGUAGES CXX)
find_package(velk CONFIG)
if(TARGET velk::velk)
  set(target yes)
else()
  set(target no)
endif()
message(\"velk_FOUND=\${velk_FOUND} target=\${target}\")
")

# CMake wraps the message: the output is matched with its runs of white
# space made one space.
set(refusal "velk was built for ${PACKAGE_STDLIB} and cannot be linked here: this project's C++ compiler .* uses ${OTHER_STDLIB}\\. ")
string(REPLACE "+" "\\+" refusal "${refusal}")
set(flag_refusal "velk was built for ${PACKAGE_STDLIB} and cannot be linked here: this project's C++ compiler .*Release flags: [^)]*${FLAG}\\) uses ${FLAG_STDLIB}\\. ")
string(REPLACE "+" "\\+" flag_refusal "${flag_refusal}")
# The compilers and flags of the cases.
set(with_other -DCMAKE_CXX_COMPILER=${OTHER_CXX} "-DCMAKE_CXX_FLAGS=${OTHER_FLAGS}")
set(with_other_compiler -DCMAKE_CXX_COMPILER=${OTHER_CXX})
set(with_same -DCMAKE_CXX_COMPILER=${SAME_CXX} "-DCMAKE_CXX_FLAGS=${SAME_FLAGS}")
if(SAME_TOOLCHAIN)
  list(APPEND with_same "-DCMAKE_TOOLCHAIN_FILE=${SAME_TOOLCHAIN}")
endif()
if(SAME_PREFIX_PATH)
  string(REPLACE ";" "\\;" prefixes "${SAME_PREFIX_PATH}")
  list(APPEND with_same "-DCMAKE_PREFIX_PATH=${prefixes}")
endif()
set(with_also_same -DCMAKE_CXX_COMPILER=${ALSO_SAME_CXX})
set(with_other_processor -DCMAKE_CXX_COMPILER=${OTHER_PROCESSOR_CXX} ${OTHER_PROCESSOR_ARGS})
# The flag in the Release flags alone, built in Release, in Debug, and with
# a multi-configuration generator.
set(flag_release "-DCMAKE_CXX_FLAGS_RELEASE=-O3 -DNDEBUG ${FLAG}")
set(with_flag_in_release -DCMAKE_CXX_COMPILER=${FLAG_CXX} -DCMAKE_BUILD_TYPE=Release ${flag_release} ${prefix_args})
set(with_flag_in_debug -DCMAKE_CXX_COMPILER=${FLAG_CXX} -DCMAKE_BUILD_TYPE=Debug ${flag_release} ${prefix_args})
set(with_flag_in_multi -DCMAKE_CXX_COMPILER=${FLAG_CXX} ${flag_release} ${prefix_args})

# Each case, its fields "|"-separated: name, host project, expected exit (0
# or 1), a pattern its output must match, its compiler and flags, and a
# generator where it is not this build's.
set(cases "the package's library, this build's compiler and toolchain|consumer|0|Generating done|same")
if(OTHER_CXX)
  list(APPEND cases
    "another library in CMAKE_CXX_FLAGS|consumer|1|${refusal}|other"
    "another library, package not required|optional|0|velk_FOUND=0 target=no|other")
  if(NOT OTHER_FLAGS STREQUAL "")
    list(APPEND cases "another library in add_compile_options|options|1|${refusal}|other_compiler")
  endif()
else()
  message("another library's cases left out: a cross build's package is for the target alone")
endif()
if(OTHER_PROCESSOR_CXX)
  list(APPEND cases
    "another processor|consumer|1|velkConfig\\.cmake, version: [0-9.]+ [(]${PACKAGE_REFUSAL}[)]|other_processor")
endif()
if(ALSO_SAME_CXX)
  list(APPEND cases "the package's library from another compiler|consumer|0|Generating done|also_same")
endif()
if(FLAG_CXX AND FLAG_STDLIB STREQUAL PACKAGE_STDLIB)
  list(APPEND cases "the package's library from ${FLAG} in CMAKE_CXX_FLAGS_RELEASE|consumer|0|Generating done|flag_in_release")
elseif(FLAG_CXX)
  list(APPEND cases
    "another library from ${FLAG} in CMAKE_CXX_FLAGS_RELEASE|consumer|1|${flag_refusal}|flag_in_release"
    "${FLAG} in CMAKE_CXX_FLAGS_RELEASE of a Debug build|consumer|0|Generating done|flag_in_debug")
  if(GENERATOR MATCHES "^Ninja")
    list(APPEND cases "${FLAG} in CMAKE_CXX_FLAGS_RELEASE, Ninja Multi-Config|consumer|1|${flag_refusal}|flag_in_multi|Ninja Multi-Config")
  endif()
endif()

set(i 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 project)
  list(GET fields 2 expected)
  list(GET fields 3 pattern)
  list(GET fields 4 compiler)
  set(generator "${GENERATOR}")
  list(LENGTH fields count)
  if(count GREATER 5)
    list(GET fields 5 generator)
  endif()
  if(project STREQUAL "consumer")
    set(project_dir "${SOURCE_DIR}/tests/install/consumer")
  else()
    set(project_dir "${WORK}/${project}")
  endif()
  math(EXPR i "${i} + 1")
  set(build "${WORK}/case${i}")
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${project_dir}" -B "${build}" -G "${generator}"
                          ${with_${compiler}} "-Dvelk_DIR=${package_dir}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    set(status 1)
  endif()
  string(REGEX REPLACE "[ \n]+" " " flat "${output}")
  if(NOT status EQUAL expected OR NOT flat MATCHES "${pattern}")
    list(APPEND failures "${name}: exit ${status} (expected ${expected}), output not matching \"${pattern}\" or not:\n${output}")
    continue()
  endif()
  message("${name}: exit ${status} as expected")
  if(compiler STREQUAL "same")
    # Configured again with nothing changed, the answer comes from the cache.
    execute_process(COMMAND ${CMAKE_COMMAND} "${build}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0 OR output MATCHES "Detecting the C\\+\\+ standard library")
      list(APPEND failures "${name}: configured again, it probes again or fails (exit ${status}):\n${output}")
    endif()
  endif()
endforeach()

# A host project configured again with the flag added to its build type's
# flags is probed again and refused.
if(FLAG_CXX AND NOT FLAG_STDLIB STREQUAL PACKAGE_STDLIB)
  set(name "${FLAG} added to CMAKE_CXX_FLAGS_RELEASE at a second configure")
  set(build "${WORK}/reconfigured")
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}/tests/install/consumer" -B "${build}" -G "${GENERATOR}"
                          -DCMAKE_CXX_COMPILER=${FLAG_CXX} -DCMAKE_BUILD_TYPE=Release "-Dvelk_DIR=${package_dir}"
                  RESULT_VARIABLE first OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(first EQUAL 0)
    execute_process(COMMAND ${CMAKE_COMMAND} "${build}" ${flag_release}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    check_refused("${name}" "${status}" "${output}" "${flag_refusal}")
  else()
    list(APPEND failures "${name}: the first configure, without the flag, failed:\n${output}")
  endif()
endif()

# A package whose record is empty (a build that could not tell its library)
# refuses every host project, one with the package's own compiler, flags
# and toolchain too: the installed package with its record emptied.
set(name "a package that records no library, this build's compiler and toolchain")
file(COPY "${WORK}/prefix/" DESTINATION "${WORK}/empty_record")
file(GLOB_RECURSE empty_config "${WORK}/empty_record/*/velkConfig.cmake")
file(READ "${empty_config}" text)
string(REGEX REPLACE "\nset\\(velk_CXX_STDLIB \"[^\"]*\"\\)" "\nset(velk_CXX_STDLIB \"\")" text "${text}")
file(WRITE "${empty_config}" "${text}")
check_record("the package with its record emptied" "${empty_config}" "")
get_filename_component(empty_dir "${empty_config}" DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}/tests/install/consumer" -B "${WORK}/empty_record_case"
                        -G "${GENERATOR}" ${with_same} "-Dvelk_DIR=${empty_dir}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
check_refused("${name}" "${status}" "${output}"
              "velk's package records no C\\+\\+ standard library [(]velk_CXX_STDLIB is empty[)]")

if(failures)
  list(JOIN failures "\n\n" text)
  message(FATAL_ERROR "${text}")
endif()
file(REMOVE_RECURSE "${WORK}")
