# The Debian package, made by CPack from the install rules: `cpack -G DEB` in the build folder
# writes tessaro_<version>-<revision>_<arch>.deb. Included from packaging/CMakeLists.txt.

set(TESSARO_DEB_REVISION 1 CACHE STRING "Debian revision of the package")
set(TESSARO_DEB_VERSION ${PROJECT_VERSION}-${TESSARO_DEB_REVISION})
set(TESSARO_DEB_MAINTAINER "The Tessaro developers <tessaro@example.org>")

# The changelog's date in RFC 2822 form, from the release date (weekday by Zeller's rule).
string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" date_ok
       "${TESSARO_RELEASE_DATE}")
if(NOT date_ok)
  message(FATAL_ERROR "TESSARO_RELEASE_DATE must read YYYY-MM-DD, not ${TESSARO_RELEASE_DATE}")
endif()
math(EXPR year "${CMAKE_MATCH_1}")
math(EXPR month "1${CMAKE_MATCH_2} - 100")
math(EXPR day "1${CMAKE_MATCH_3} - 100")
set(zeller_year ${year})
set(zeller_month ${month})
if(month LESS 3)
  math(EXPR zeller_year "${year} - 1")
  math(EXPR zeller_month "${month} + 12")
endif()
math(EXPR weekday "(${day} + (13 * (${zeller_month} + 1)) / 5 + ${zeller_year} % 100 \
  + (${zeller_year} % 100) / 4 + (${zeller_year} / 100) / 4 + 5 * (${zeller_year} / 100)) % 7")
set(weekday_names Sat Sun Mon Tue Wed Thu Fri)
list(GET weekday_names ${weekday} weekday_name)
math(EXPR month_index "${month} - 1")
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET month_names ${month_index} month_name)
set(TESSARO_DEB_DATE "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${year} 12:00:00 +0000")

# Debian keeps the licence and the package's history beside each other in the doc folder.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/tessaro)
configure_file(debian/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian @ONLY)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian.gz)
add_custom_command(
  OUTPUT ${changelog}
  COMMAND ${GZIP} -9nkf ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian
  COMMENT "Compressing the Debian changelog"
  VERBATIM)
add_custom_target(tessaro_deb_changelog ALL DEPENDS ${changelog})
install(FILES debian/copyright ${changelog} DESTINATION ${doc_dir})
install(FILES debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME tessaro)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaro)
set(CPACK_PACKAGE_VENDOR "The Tessaro developers")
set(CPACK_PACKAGE_CONTACT "${TESSARO_DEB_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "molar mass calculator with a periodic table")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tessaro turns a chemical formula such as CuSO4.5H2O, Ca(OH)2 or K4[Fe(CN)6]\n"
    "into its molar mass while you type, showing the counts as subscripts. It\n"
    "reads brackets of three shapes, leading coefficients, hydrate groups and\n"
    "decimal counts.\n"
    "\n"
    "Its periodic table shows 104 elements as coloured buttons with an information\n"
    "panel (names, weight, melting and boiling point, density, electron structure,\n"
    "oxidation states, crystal structure), colour schemes and exports of an\n"
    "element's data to the clipboard or the printer.\n"
    "\n"
    "The package also holds tessaro-mw, a command-line calculator that reads\n"
    "formulas from its arguments or line by line from a pipe.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/debian/StripNotes.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TESSARO_DEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TESSARO_DEB_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.example.org/tessaro)
# Libraries from the programs' own links; the faces the windows ask for by name come on top.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-wine")
# Qt's own translations of its dialogs and buttons, for the Czech and German program.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
