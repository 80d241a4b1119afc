# Every CTest entry of the project is registered by tessaro_add_test, so that the names, the labels
# and the environment of each kind of test are set here and nowhere else.
#
#   tessaro_add_test(<folder> <what> [WINDOWS] [SCALE <factor>] [SKIP_TEXT] [SCRIPT] [DESKTOP]
#                    [TIMEOUT <seconds>] COMMAND <program> [<argument>...])
#
# The test is named <folder>_<what>, so `ctest -R '^table_'` runs one folder, and labelled <folder>.
#   WINDOWS    real windows on the offscreen platform at 96 DPI, so that twips map to known pixels
#   SCALE      with WINDOWS: the same windows at this scale factor
#   SKIP_TEXT  an output line "SKIP : ..." (a QSKIP, the man page check's message) means skipped
#   SCRIPT     COMMAND is a bash script; its exit code 77 means skipped (a tool is missing)
#   DESKTOP    the program on an X server of its own (tests/e2e, tests/a11y): the test runs alone,
#              since its pointer and key events need a quiet machine, and is labelled e2e as well
function(tessaro_add_test folder what)
  cmake_parse_arguments(PARSE_ARGV 2 arg "WINDOWS;SKIP_TEXT;SCRIPT;DESKTOP" "SCALE;TIMEOUT" "COMMAND")
  if(NOT arg_COMMAND OR arg_UNPARSED_ARGUMENTS OR (arg_SCALE AND NOT arg_WINDOWS))
    message(FATAL_ERROR "tessaro_add_test(${folder} ${what}): needs COMMAND; SCALE needs WINDOWS; "
                        "not understood: ${arg_UNPARSED_ARGUMENTS}")
  endif()
  set(name ${folder}_${what})
  set(command ${arg_COMMAND})
  if(arg_SCRIPT)
    list(PREPEND command bash)
  endif()
  add_test(NAME ${name} COMMAND ${command})

  set(labels ${folder})
  if(arg_DESKTOP)
    list(APPEND labels e2e)
    list(REMOVE_DUPLICATES labels)
    set_property(TEST ${name} PROPERTY RUN_SERIAL TRUE)
  endif()
  set_property(TEST ${name} PROPERTY LABELS ${labels})
  if(arg_WINDOWS)
    set_property(TEST ${name} PROPERTY ENVIRONMENT QT_QPA_PLATFORM=offscreen QT_FONT_DPI=96)
    if(arg_SCALE)
      set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT QT_SCALE_FACTOR=${arg_SCALE})
    endif()
  endif()
  if(arg_SKIP_TEXT)
    set_property(TEST ${name} PROPERTY SKIP_REGULAR_EXPRESSION "SKIP *: ")
  endif()
  if(arg_SCRIPT)
    set_property(TEST ${name} PROPERTY SKIP_RETURN_CODE 77)
  endif()
  if(arg_TIMEOUT)
    set_property(TEST ${name} PROPERTY TIMEOUT ${arg_TIMEOUT})
  endif()
endfunction()
