# The test programs of the Windows build run under Wine (wine.sh), in a Wine prefix of their own
# in the build's tests folder, with the DLLs where they are: Qt and libjpeg in the libraries'
# prefix, the compiler's runtime beside the compiler.
set(tm_dll_folders ${TM_WINDOWS_PREFIX}/bin)
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE file OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${file}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not find ${dll}")
  endif()
  file(REAL_PATH "${file}" file)
  get_filename_component(folder "${file}" DIRECTORY)
  list(APPEND tm_dll_folders ${folder})
endforeach()
list(JOIN tm_dll_folders : tm_dll_path)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine.sh
    ${CMAKE_CURRENT_BINARY_DIR}/wine-prefix ${tm_dll_path})

# Qt's offscreen platform on Windows finds fonts in one folder only, not the system's: the tests
# are given that of the faces the forms are drawn with here.
execute_process(COMMAND fc-match -f %{file} "Liberation Sans" OUTPUT_VARIABLE tm_test_font)
get_filename_component(tm_test_fonts "${tm_test_font}" DIRECTORY)
if(NOT tm_test_font MATCHES "LiberationSans")
  message(FATAL_ERROR "The tests need Liberation Sans (fonts-liberation2)")
endif()
