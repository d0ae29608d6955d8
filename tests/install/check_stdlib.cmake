# Installs the library of this test build into a prefix of its own and
# configures (never builds) host projects against the package: one whose C++
# compiler uses another C++ standard library is refused at configure time
# with the reason, and one that uses the package's own is not.
#
#   cmake -DBUILD_DIR=<test build> -DSOURCE_DIR=<repo> -DWORK=<scratch dir>
#         -DGENERATOR=<generator> -DPACKAGE_STDLIB=<libstdc++|libc++>
#         -DSAME_CXX=<this build's compiler> "-DSAME_FLAGS=<its flags>"
#         [-DSAME_TOOLCHAIN=<its toolchain file>] ["-DSAME_PREFIX_PATH=<its prefixes>"]
#         [-DOTHER_CXX=<compiler> "-DOTHER_FLAGS=<its flags>" -DOTHER_STDLIB=<its library>]
#         [-DALSO_SAME_CXX=<another compiler that uses the package's library>]
#         -P check_stdlib.cmake
# Without OTHER_CXX (a cross build) only this build's own compiler and
# toolchain are configured.
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK}/prefix"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD_DIR} failed:\n${output}")
endif()
file(GLOB_RECURSE config "${WORK}/prefix/*/velkConfig.cmake")
get_filename_component(package_dir "${config}" DIRECTORY)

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

# Each case, its fields "|"-separated: name, host project, expected exit (0
# or 1), a pattern its output must match, and its compiler and flags.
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
if(ALSO_SAME_CXX)
  list(APPEND cases "the package's library from another compiler|consumer|0|Generating done|also_same")
endif()

set(failures)
set(i 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 project)
  list(GET fields 2 expected)
  list(GET fields 3 pattern)
  list(GET fields 4 compiler)
  if(project STREQUAL "consumer")
    set(project_dir "${SOURCE_DIR}/tests/install/consumer")
  else()
    set(project_dir "${WORK}/${project}")
  endif()
  math(EXPR i "${i} + 1")
  set(build "${WORK}/case${i}")
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${project_dir}" -B "${build}" -G "${GENERATOR}"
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
if(failures)
  list(JOIN failures "\n\n" text)
  message(FATAL_ERROR "${text}")
endif()
file(REMOVE_RECURSE "${WORK}")
