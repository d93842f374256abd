# Icon, version information and manifest of a Windows program (packaging/windows).
# The description stays ASCII: windres reads the script in the ANSI code page.
function(veltaro_windows_resources target description)
  set(VELTARO_RC_NAME ${target})
  set(VELTARO_RC_FILE ${target}.exe)
  set(VELTARO_RC_DESCRIPTION "${description}")
  set(VELTARO_RC_MANIFEST "${PROJECT_SOURCE_DIR}/packaging/windows/veltaro.manifest")
  set(VELTARO_RC_ICON "${PROJECT_SOURCE_DIR}/src/gui/resources/veltaro.ico")
  set(rc "${CMAKE_CURRENT_BINARY_DIR}/${target}.rc")
  configure_file("${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in" "${rc}" @ONLY)
  target_sources(${target} PRIVATE "${rc}")
endfunction()
