# The calculator window's art: program icon, button faces and decorative picture, as XPM text.
add_library(tessaro_calculator_art STATIC
  ${CMAKE_CURRENT_LIST_DIR}/calculator/CalculatorArt.h
  ${CMAKE_CURRENT_LIST_DIR}/calculator/CalculatorArt.cpp)
target_include_directories(tessaro_calculator_art PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(tessaro_calculator_art PUBLIC Qt6::Gui)
