# The portable Windows folder (scripts/build-windows.sh installs into it and adds
# the DLLs and Qt plugins the programs load):
#   veltaro.exe, veltaro-cli.exe   the programs
#   readme.txt                     the user guide the about box names, CR LF lines
#   readme.<en|pl|uk>.txt          the guide in the window's other languages
#   LICENSE.txt                    the licence
# Notepad of older Windows shows LF-only text as one long line.
set(VELTARO_WINDOWS_TEXTS)
foreach(pair "docs/readme.txt:readme.txt" "docs/readme.en.txt:readme.en.txt" "docs/readme.pl.txt:readme.pl.txt"
             "docs/readme.uk.txt:readme.uk.txt" "LICENSE:LICENSE.txt")
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 target)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/packaging/${target}")
  add_custom_command(OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/packaging"
    COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/${source} -DOUT=${out}
      -P ${PROJECT_SOURCE_DIR}/cmake/crlf.cmake
    DEPENDS "${PROJECT_SOURCE_DIR}/${source}"
    VERBATIM)
  list(APPEND VELTARO_WINDOWS_TEXTS "${out}")
endforeach()
add_custom_target(veltaro_windows_texts ALL DEPENDS ${VELTARO_WINDOWS_TEXTS})
install(FILES ${VELTARO_WINDOWS_TEXTS} DESTINATION .)
