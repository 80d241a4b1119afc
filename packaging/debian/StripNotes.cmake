# Run by CPack before it packs the staged files: removes the compiler's .comment and .note
# sections from the already stripped programs and printing library, as Debian's own packaging
# tools do.
find_program(STRIP_PROGRAM NAMES strip REQUIRED)
foreach(program usr/bin/tessaro-mw usr/lib/tessaro/tessaro usr/lib/tessaro/plugins/tessaro-print.so)
  file(GLOB staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${program}")
  foreach(file ${staged})
    if(NOT IS_SYMLINK "${file}")
      execute_process(COMMAND ${STRIP_PROGRAM} --remove-section=.comment --remove-section=.note
                              "${file}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endforeach()
endforeach()
