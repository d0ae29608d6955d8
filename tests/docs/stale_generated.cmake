# The checks of generated files fail when a file is stale, and their failure
# names the file, what is wrong with it and the target that rewrites it; a
# current file passes. Each case runs the real check on a scratch copy.
#
#   cmake -DVELK_SOURCE_DIR=<repo> -DWORK_DIR=<scratch> -DCHECK=area_headers|document -P stale_generated.cmake
#
# area_headers: cmake/area_headers.cmake over a copy of velk/ (the area
# headers as committed, every other header empty: the check reads only the
# area headers and the names in the directories), changed one way per case.
# document: tests/docs/generated_doc.cmake, the check of every generated
# document, with a stand-in generator.

cmake_policy(SET CMP0007 NEW)

if(NOT VELK_SOURCE_DIR OR NOT WORK_DIR OR NOT CHECK MATCHES "^(area_headers|document)$")
  message(FATAL_ERROR "usage: cmake -DVELK_SOURCE_DIR=<repo> -DWORK_DIR=<scratch> -DCHECK=area_headers|document -P stale_generated.cmake")
endif()

set(failures "")

# Runs `command`; it must succeed when `expected` is empty, and otherwise
# fail with every text of `expected` in its output (whitespace runs compared
# as one space, as CMake may wrap a message).
function(velk_expect name expected)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \t\r\n]+" " " said "${out} ${err}")
  if(NOT expected)
    if(NOT status EQUAL 0)
      set(failures "${failures}\n${name}: the check failed on a current file:\n${out}${err}" PARENT_SCOPE)
    endif()
    return()
  endif()
  if(status EQUAL 0)
    set(failures "${failures}\n${name}: the check passed" PARENT_SCOPE)
    return()
  endif()
  foreach(text ${expected})
    string(FIND "${said}" "${text}" at)
    if(at EQUAL -1)
      set(failures "${failures}\n${name}: the failure does not say \"${text}\":\n${out}${err}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

if(CHECK STREQUAL "area_headers")
  set(target "Regenerate them with `cmake --build <build> --target velk_area_headers`.")
  file(GLOB_RECURSE headers RELATIVE ${VELK_SOURCE_DIR} ${VELK_SOURCE_DIR}/velk/*.hpp)
  file(GLOB sync_headers RELATIVE ${VELK_SOURCE_DIR} ${VELK_SOURCE_DIR}/velk/sync/*.hpp)
  list(SORT sync_headers)
  list(GET sync_headers 0 removed)

  # name | the change (a CMake snippet run in the copy's root) | what the failure says
  set(cases
      "current|"
      "a new header in a feature's directory|file(WRITE velk/features/qr/qr_new_record.hpp \"\")|velk/features/qr.hpp lacks velk/features/qr/qr_new_record.hpp"
      "a new header in an area's directory|file(WRITE velk/catalog/new_records.hpp \"\")|velk/catalog.hpp lacks velk/catalog/new_records.hpp"
      "a header removed|file(REMOVE ${removed})|velk/sync.hpp includes ${removed}, which its directory does not hold"
      "a new feature|file(WRITE velk/features/new_feature/new_feature_vocabulary.hpp \"\")|velk/features/new_feature.hpp is missing|lacks velk/features/new_feature/new_feature_vocabulary.hpp|velk/velk.hpp lacks velk/features/new_feature.hpp"
      "an area header edited by hand|file(APPEND velk/parts.hpp \"// note\")|velk/parts.hpp differs from the generated text")
  foreach(case ${cases})
    string(REPLACE "|" ";" fields "${case}")
    list(POP_FRONT fields name change)
    set(tree ${WORK_DIR}/area_headers)
    file(REMOVE_RECURSE ${tree})
    foreach(header ${headers})
      if(header MATCHES "^velk/[^/]+\\.hpp$" OR header MATCHES "^velk/features/[^/]+\\.hpp$")
        file(READ ${VELK_SOURCE_DIR}/${header} text)
        file(WRITE ${tree}/${header} "${text}")
      else()
        file(WRITE ${tree}/${header} "")
      endif()
    endforeach()
    if(change)
      file(WRITE ${WORK_DIR}/change.cmake "${change}\n")
      execute_process(COMMAND ${CMAKE_COMMAND} -P ${WORK_DIR}/change.cmake WORKING_DIRECTORY ${tree})
      list(APPEND fields "${target}")
    endif()
    velk_expect("${name}" "${fields}" ${CMAKE_COMMAND} -DVELK_SOURCE_DIR=${tree} -DMODE=check -P
                ${VELK_SOURCE_DIR}/cmake/area_headers.cmake)
  endforeach()
else()
  set(script ${VELK_SOURCE_DIR}/tests/docs/generated_doc.cmake)
  set(document ${WORK_DIR}/document.md)
  set(run ${CMAKE_COMMAND} -DGENERATOR=${CMAKE_COMMAND} "-DARGUMENTS=-E echo generated" -DDOCUMENT=${document})
  file(MAKE_DIRECTORY ${WORK_DIR})
  file(WRITE ${document} "generated\n")
  velk_expect("current document" "" ${run} -DMODE=check -P ${script})
  file(WRITE ${document} "written by hand\n")
  velk_expect("stale document" "${document} is not current;the generated text is in ${document}.generated;Rewrite it with `cmake --build <build> --target velk_docs`."
              ${run} -DMODE=check -P ${script})
  file(REMOVE ${document})
  velk_expect("missing document" "${document} is not current;velk_docs" ${run} -DMODE=check -P ${script})
endif()

if(failures)
  message(FATAL_ERROR "A check of generated files does not fail as it should:${failures}")
endif()
message(STATUS "the ${CHECK} check fails on every stale case and names its target")
