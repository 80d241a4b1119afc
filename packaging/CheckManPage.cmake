# Formats one manual page with every groff warning on and fails on any output on standard error.
# Usage: cmake -DGROFF=<groff> -DPAGE=<file> -P CheckManPage.cmake
if(NOT GROFF)
  message("SKIP: groff not found (Debian package groff-base)")
  return()
endif()
execute_process(COMMAND ${GROFF} -man -ww -z ${PAGE}
                RESULT_VARIABLE result ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "groff on ${PAGE} (exit ${result}):\n${warnings}")
endif()
