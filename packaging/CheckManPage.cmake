# Formats one manual page with every groff warning on, for print and for UTF-8 and ASCII
# terminals, and fails on any output on standard error.
# Usage: cmake -DGROFF=<groff> -DPAGE=<file> -P CheckManPage.cmake
if(NOT GROFF)
  message("SKIP: groff not found (Debian package groff-base)")
  return()
endif()
foreach(device ps utf8 ascii)
  execute_process(COMMAND ${GROFF} -man -ww -z -T${device} ${PAGE}
                  RESULT_VARIABLE result ERROR_VARIABLE warnings)
  if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "groff -T${device} on ${PAGE} (exit ${result}):\n${warnings}")
  endif()
endforeach()
