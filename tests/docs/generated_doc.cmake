# Runs a document's generator and compares its output with the committed
# document (MODE=check) or rewrites the document (MODE=write).
# ARGUMENTS, when given, are the generator's arguments, separated by spaces;
# EMULATOR, a list, runs a generator built for another machine.
#   cmake -DGENERATOR=<program> [-DEMULATOR=<command>] [-DARGUMENTS=<arguments>] -DDOCUMENT=<file> -DMODE=check|write -P generated_doc.cmake
separate_arguments(arguments UNIX_COMMAND "${ARGUMENTS}")
execute_process(COMMAND ${EMULATOR} ${GENERATOR} ${arguments} OUTPUT_VARIABLE generated RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed (${status})")
endif()
set(committed "")
if(EXISTS ${DOCUMENT})
  file(READ ${DOCUMENT} committed)
endif()
if(MODE STREQUAL "write")
  if(NOT committed STREQUAL generated)
    file(WRITE ${DOCUMENT} "${generated}")
    message(STATUS "wrote ${DOCUMENT}")
  endif()
elseif(NOT committed STREQUAL generated)
  file(WRITE ${DOCUMENT}.generated "${generated}")
  message(FATAL_ERROR "${DOCUMENT} is not current (the generated text is in ${DOCUMENT}.generated).\n"
                      "Rewrite it with `cmake --build <build> --target velk_docs`.")
endif()
