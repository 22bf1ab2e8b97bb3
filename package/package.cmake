# The Debian package: `make package` in the build folder writes tiskaromervane_VERSION_ARCH.deb.
# Its dependencies are what dpkg-shlibdeps finds for the linked libraries, and what it
# cannot see: the fonts the windows draw with (vcl/kernel/qt_bridge.cpp) and Qt's platform
# plugins.
# What it holds is what package/install.cmake installs, under the name TM_PACKAGE set there.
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
