# The setup program and the portable zip, both of the folder that `cmake --install` makes, here
# installed into installer/stage: TiskaroMervane-VERSION-setup.exe and
# TiskaroMervane-VERSION-portable.zip in the build folder. makensis is NSIS's (Debian's nsis).
find_program(TM_MAKENSIS makensis REQUIRED)

# The publisher is the copyright holder of the About box, without the year.
file(STRINGS ${PROJECT_SOURCE_DIR}/ui/include/ui/product.h holder REGEX "CopyrightHolder\\[\\]")
string(REGEX REPLACE ".*\"(.*)\".*" "\\1" TM_COPYRIGHT_HOLDER "${holder}")
string(REGEX REPLACE "^[0-9]+ " "" TM_PUBLISHER "${TM_COPYRIGHT_HOLDER}")
configure_file(package/windows/installer.nsi.in package/windows/installer.nsi @ONLY)

set(tm_installer ${PROJECT_BINARY_DIR}/installer)
set(tm_setup ${PROJECT_BINARY_DIR}/TiskaroMervane-${PROJECT_VERSION}-setup.exe)
set(tm_zip ${PROJECT_BINARY_DIR}/TiskaroMervane-${PROJECT_VERSION}-portable.zip)
set(tm_zip_folder TiskaroMervane-${PROJECT_VERSION})
# Made again only when what it packs changes: the program, the libraries, the plug-ins, the
# texts, the install rules, the installer's script.
add_custom_command(
  OUTPUT ${tm_setup} ${tm_zip}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${tm_installer}
  COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${tm_installer}/stage
  COMMAND ${CMAKE_COMMAND} -DSTAGE=${tm_installer}/stage -DLISTS=${tm_installer}
          -P ${PROJECT_SOURCE_DIR}/package/windows/installer_files.cmake
  COMMAND ${TM_MAKENSIS} -V2 -DSTAGE=${tm_installer}/stage -DLISTS=${tm_installer}
          -DOUTFILE=${tm_setup} ${PROJECT_BINARY_DIR}/package/windows/installer.nsi
  # The zip holds one folder, named with the version, as it is unpacked.
  COMMAND ${CMAKE_COMMAND} -E rename ${tm_installer}/stage ${tm_installer}/${tm_zip_folder}
  COMMAND ${CMAKE_COMMAND} -E chdir ${tm_installer}
          ${CMAKE_COMMAND} -E tar cf ${tm_zip} --format=zip ${tm_zip_folder}
  COMMAND ${CMAKE_COMMAND} -E rename ${tm_installer}/${tm_zip_folder} ${tm_installer}/stage
  DEPENDS TiskaroMervane ${tm_libraries} ${TM_WINDOWS_PREFIX}/plugins/platforms/qwindows.dll
          ${TM_WINDOWS_PREFIX}/plugins/styles/qwindowsvistastyle.dll ${tm_texts}/readme.txt
          ${tm_texts}/copyright.txt ${PROJECT_BINARY_DIR}/cmake_install.cmake
          ${PROJECT_BINARY_DIR}/package/windows/installer.nsi
          ${PROJECT_SOURCE_DIR}/package/windows/installer_files.cmake
  COMMENT "The setup program and the zip of the Windows folder"
  VERBATIM)
add_custom_target(windows_installer ALL DEPENDS ${tm_setup} ${tm_zip})
