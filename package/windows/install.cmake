# The folder that runs as it is, wherever it is copied: `cmake --install` puts the program there
# with every library it loads that Windows does not bring, Qt's plug-ins for the windows and
# their style, and the manual beside the program, where its message sends the user; all of it
# stripped of its symbols.
# The texts as Notepad reads them: lines ended by CR LF, UTF-8 marked by its byte-order mark
# (Notepad before Windows 10 1903 reads unmarked text in the ANSI code page).
function(tm_windows_text source output)
  file(READ ${source} text)
  string(REPLACE "\n" "\r\n" text "${text}")
  string(ASCII 239 187 191 byte_order_mark)
  file(WRITE ${output} "${byte_order_mark}${text}")
endfunction()
set(tm_texts ${PROJECT_BINARY_DIR}/package/windows)
tm_windows_text(${PROJECT_BINARY_DIR}/docs/readme.txt ${tm_texts}/readme.txt)
tm_windows_text(${PROJECT_SOURCE_DIR}/package/copyright ${tm_texts}/copyright.txt)

install(TARGETS TiskaroMervane RUNTIME DESTINATION .)
install(FILES ${tm_texts}/readme.txt ${tm_texts}/copyright.txt DESTINATION .)

# What the program and the plug-ins import beyond the system's own libraries (objdump -p lists
# them): Qt's, libjpeg, and the compiler's runtime, which lies beside libstdc++ and
# libwinpthread's import libraries.
set(tm_libraries ${TM_WINDOWS_PREFIX}/bin/Qt6Core.dll ${TM_WINDOWS_PREFIX}/bin/Qt6Gui.dll
    ${TM_WINDOWS_PREFIX}/bin/Qt6Widgets.dll ${TM_WINDOWS_PREFIX}/bin/libjpeg-62.dll)
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} knows no ${runtime}")
  endif()
  list(APPEND tm_libraries ${found})
endforeach()
install(FILES ${tm_libraries} DESTINATION .)
install(FILES ${TM_WINDOWS_PREFIX}/plugins/platforms/qwindows.dll DESTINATION platforms)
install(FILES ${TM_WINDOWS_PREFIX}/plugins/styles/qwindowsvistastyle.dll DESTINATION styles)

# The compiler's runtime comes with its debugging symbols, the program with its own.
install(CODE "set(tm_strip ${CMAKE_STRIP})")
install(CODE [[
  file(GLOB_RECURSE tm_binaries "${CMAKE_INSTALL_PREFIX}/*.exe" "${CMAKE_INSTALL_PREFIX}/*.dll")
  execute_process(COMMAND "${tm_strip}" --strip-unneeded ${tm_binaries} COMMAND_ERROR_IS_FATAL ANY)
]])

include(package/windows/installer.cmake)
