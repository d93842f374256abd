# Fails when the window's sources and a translation file disagree: lupdate is
# run over a copy, and a text added to the sources (unfinished) or taken out
# of them (vanished, obsolete) shows in the copy.
# Usage: cmake -DLUPDATE=<lupdate> -DINCLUDE=<src> -DSOURCES=<folder> -DTS=<file.ts> -DWORK=<folder>
#        -P TranslationsCurrent.cmake
get_filename_component(name "${TS}" NAME)
file(MAKE_DIRECTORY "${WORK}")
configure_file("${TS}" "${WORK}/${name}" COPYONLY)
execute_process(COMMAND "${LUPDATE}" -silent -locations none -I "${INCLUDE}" "${SOURCES}" -ts "${WORK}/${name}"
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "lupdate failed on ${TS}")
endif()
set(TS "${WORK}/${name}")
include("${CMAKE_CURRENT_LIST_DIR}/TranslationsComplete.cmake")
