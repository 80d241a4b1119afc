# The help documents are not built into the program: they lie beside the program file, where the
# help window looks for them. Tessaro.rtf is the English guide, Tessaro.<language>.rtf the same
# guide in a language the program's texts are translated into.
set(TESSARO_HELP_DOCUMENT ${CMAKE_CURRENT_LIST_DIR}/Tessaro.rtf CACHE INTERNAL "Help document source")
set(TESSARO_HELP_LANGUAGES cs de CACHE INTERNAL "Languages of the translated help documents")
set(documents ${TESSARO_HELP_DOCUMENT})
foreach(language ${TESSARO_HELP_LANGUAGES})
  list(APPEND documents ${CMAKE_CURRENT_LIST_DIR}/Tessaro.${language}.rtf)
endforeach()
set(TESSARO_HELP_DOCUMENTS ${documents} CACHE INTERNAL "Help document sources, English first")
foreach(document ${TESSARO_HELP_DOCUMENTS})
  get_filename_component(name ${document} NAME)
  configure_file(${document} ${CMAKE_BINARY_DIR}/src/app/${name} COPYONLY)
endforeach()
