# Every install rule, for `cmake --install` and the Debian package alike: the program, its menu
# entry, software-centre entry and icon in every usual size, where desktops look for them; its
# manual, changelog, copyright file and manual pages. The files that state the version are the
# ones made in the build folder.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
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

install(TARGETS TiskaroMervane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES share/ru.tiskaro.TiskaroMervane.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/share/metainfo/ru.tiskaro.TiskaroMervane.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ui/icon/TiskaroMervane-${size}.png RENAME TiskaroMervane.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/docs/readme.txt package/copyright ${gz}/changelog.gz
        DESTINATION ${TM_DOCDIR})
install(FILES ${gz}/TiskaroMervane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${gz}/ru/TiskaroMervane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
