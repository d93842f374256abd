# CPack pre-build script: takes the compiler's ".comment" section (the
# compiler's name and version, from every object and the C runtime's start
# files) out of the staged programs, as Debian's own packages do. Runs before
# the DEB generator splits the debug symbols off.
find_program(VELTARO_OBJCOPY objcopy REQUIRED)
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(program IN LISTS staged)
  execute_process(COMMAND "${VELTARO_OBJCOPY}" --remove-section=.comment "${program}"
    RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "objcopy --remove-section=.comment ${program}: ${error}")
  endif()
endforeach()
