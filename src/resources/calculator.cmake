# The calculator window's art: program icon, button faces and decorative picture, as XPM text.
# The flask of the larger icon sizes is drawn by the build (tessaro-flask-pixels), and the program
# holds its pixels, so that no start spends its time drawing it.
add_library(tessaro_flask_picture STATIC
  ${CMAKE_CURRENT_LIST_DIR}/calculator/FlaskPicture.h
  ${CMAKE_CURRENT_LIST_DIR}/calculator/FlaskPicture.cpp)
target_include_directories(tessaro_flask_picture PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(tessaro_flask_picture PUBLIC Qt6::Gui)

add_executable(tessaro-flask-pixels ${CMAKE_CURRENT_LIST_DIR}/calculator/FlaskPixelsWriter.cpp)
target_link_libraries(tessaro-flask-pixels PRIVATE tessaro_flask_picture Qt6::Gui)
set(flask_pixels ${CMAKE_CURRENT_BINARY_DIR}/generated/FlaskPixels.cpp)
# Leak reports from a sanitizer build would fail the build step for no fault of the picture.
add_custom_command(
  OUTPUT ${flask_pixels}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:tessaro-flask-pixels> ${flask_pixels}
  DEPENDS tessaro-flask-pixels
  COMMENT "Drawing the program icon's flask at its drawn sizes"
  VERBATIM)

add_library(tessaro_calculator_art STATIC
  ${CMAKE_CURRENT_LIST_DIR}/calculator/CalculatorArt.h
  ${CMAKE_CURRENT_LIST_DIR}/calculator/CalculatorArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calculator/FlaskPixels.h
  ${flask_pixels})
target_include_directories(tessaro_calculator_art PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(tessaro_calculator_art PUBLIC Qt6::Gui)
