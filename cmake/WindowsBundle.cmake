# The portable Windows folder (scripts/build-windows.sh installs into it and adds
# the DLLs and Qt plugins the programs load):
#   veltaro.exe, veltaro-cli.exe   the programs
#   readme.txt                     the user guide the about box names, CR LF lines
#   LICENSE.txt                    the licence
set(VELTARO_GUIDE_CRLF "${CMAKE_CURRENT_BINARY_DIR}/packaging/readme.txt")
set(VELTARO_LICENSE_CRLF "${CMAKE_CURRENT_BINARY_DIR}/packaging/LICENSE.txt")
# Notepad of older Windows shows LF-only text as one long line.
add_custom_command(OUTPUT "${VELTARO_GUIDE_CRLF}" "${VELTARO_LICENSE_CRLF}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/packaging"
  COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/docs/readme.txt -DOUT=${VELTARO_GUIDE_CRLF}
    -P ${PROJECT_SOURCE_DIR}/cmake/crlf.cmake
  COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/LICENSE -DOUT=${VELTARO_LICENSE_CRLF}
    -P ${PROJECT_SOURCE_DIR}/cmake/crlf.cmake
  DEPENDS "${PROJECT_SOURCE_DIR}/docs/readme.txt" "${PROJECT_SOURCE_DIR}/LICENSE"
  VERBATIM)
add_custom_target(veltaro_windows_texts ALL DEPENDS "${VELTARO_GUIDE_CRLF}" "${VELTARO_LICENSE_CRLF}")
install(FILES "${VELTARO_GUIDE_CRLF}" "${VELTARO_LICENSE_CRLF}" DESTINATION .)

# The guide in the window's other languages (readme.en.txt, ...), CR LF lines
# as well, beside readme.txt; the window's translations go to translations/
# (src/gui/CMakeLists.txt) with Qt's qtbase_<code>.qm (scripts/windows/deploy.sh).
file(GLOB VELTARO_GUIDES_TRANSLATED CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/docs/readme.*.txt")
foreach(guide IN LISTS VELTARO_GUIDES_TRANSLATED)
  get_filename_component(name "${guide}" NAME)
  set(crlf "${CMAKE_CURRENT_BINARY_DIR}/packaging/${name}")
  add_custom_command(OUTPUT "${crlf}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/packaging"
    COMMAND ${CMAKE_COMMAND} -DIN=${guide} -DOUT=${crlf} -P ${PROJECT_SOURCE_DIR}/cmake/crlf.cmake
    DEPENDS "${guide}" VERBATIM)
  add_custom_target(veltaro_windows_guide_${name} ALL DEPENDS "${crlf}")
  install(FILES "${crlf}" DESTINATION .)
endforeach()
