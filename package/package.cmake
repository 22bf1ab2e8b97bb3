# The Debian package: `make package` in the build folder writes tiskaromervane_VERSION_ARCH.deb.
# Its dependencies are what dpkg-shlibdeps finds for the linked libraries, and what it
# cannot see: the fonts the windows draw with (vcl/qt_bridge.cpp) and Qt's platform plugins.
set(TM_PACKAGE tiskaromervane)
set(TM_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/${TM_PACKAGE})

# Debian keeps a changelog and manual pages gzipped, with no name or time stamp inside.
set(tm_gzipped)
function(tm_gzip source output)
  add_custom_command(OUTPUT ${output}
                     COMMAND gzip -n -9 -c ${source} > ${output}
                     DEPENDS ${source} VERBATIM)
  set(tm_gzipped ${tm_gzipped} ${output} PARENT_SCOPE)
endfunction()
set(gz ${PROJECT_BINARY_DIR}/package)
file(MAKE_DIRECTORY ${gz}/ru)
tm_gzip(${PROJECT_BINARY_DIR}/package/changelog ${gz}/changelog.gz)
tm_gzip(${PROJECT_BINARY_DIR}/docs/man/TiskaroMervane.1 ${gz}/TiskaroMervane.1.gz)
tm_gzip(${PROJECT_BINARY_DIR}/docs/man/ru/TiskaroMervane.1 ${gz}/ru/TiskaroMervane.1.gz)
add_custom_target(package_files ALL DEPENDS ${tm_gzipped})

install(FILES ${PROJECT_BINARY_DIR}/docs/readme.txt package/copyright ${gz}/changelog.gz
        DESTINATION ${TM_DOCDIR})
install(FILES ${gz}/TiskaroMervane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${gz}/ru/TiskaroMervane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TM_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Mervane <mervane@tiskaro.ru>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "boy or girl from the parents' birth months")
# Lines of at most 80 characters, as lintian asks.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Tiskaro Mervane tells a couple whether a child conceived in a given month"
       "will be a boy or a girl. Set the father's and the mother's dates of birth,"
       "pick the month of conception, and the program answers with one word and"
       "draws that month's curve as a small bar chart. Its texts are in Russian."
       ""
       "The method is a folk belief: studies find such predictions right about as"
       "often as chance.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation2 | fonts-liberation | fonts-dejavu-core, qt6-qpa-plugins")
# The mail link goes through xdg-open; Wayland needs Qt's plugin for it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")
include(CPack)
