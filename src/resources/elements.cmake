# Element data: the numbered element texts, the crystal-structure pictures and the table window's
# pictures, compiled in as a table and XPM text.
add_library(tessaro_elements STATIC
  ${CMAKE_CURRENT_LIST_DIR}/elements/ElementStrings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/elements/CrystalPictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/elements/TablePictures.cpp)
target_include_directories(tessaro_elements PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(tessaro_elements PUBLIC Qt6::Gui)
