# Stands in for a check that this build leaves out: prints why and exits with
# the code CTest reports as "Skipped", so the test summary names every check
# the build did not run.
#   cmake -DREASON=<text> -P left_out.cmake
message("left out: ${REASON}")
message(FATAL_ERROR "skipped")
