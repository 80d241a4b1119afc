# The help document is not built into the program: it lies beside the program file, where the
# help window looks for it.
set(TESSARO_HELP_DOCUMENT ${CMAKE_CURRENT_LIST_DIR}/Tessaro.rtf CACHE INTERNAL "Help document source")
configure_file(${TESSARO_HELP_DOCUMENT} ${CMAKE_BINARY_DIR}/src/app/Tessaro.rtf COPYONLY)
