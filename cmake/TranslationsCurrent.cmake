# Fails when the window's sources and a translation file disagree: lupdate is
# run over a copy, and a text added to the sources (unfinished) or taken out
# of them (vanished, obsolete) shows in the copy.
# Usage: cmake -DLUPDATE=<lupdate> -DINCLUDE=<src> -DSOURCES=<folder>[|<folder>...] -DTS=<file.ts>
#        -DWORK=<folder> [-DALIAS=<lupdate -tr-function-alias value>] -P TranslationsCurrent.cmake
# The lower layers' messages are marked VT_TR(context, source), which lupdate
# reads as QT_TRANSLATE_NOOP when told so by ALIAS.
get_filename_component(name "${TS}" NAME)
file(MAKE_DIRECTORY "${WORK}")
configure_file("${TS}" "${WORK}/${name}" COPYONLY)
string(REPLACE "|" ";" SOURCES "${SOURCES}")  # several folders, '|' between them
set(alias_args)
if(ALIAS)
  set(alias_args -tr-function-alias "${ALIAS}")
endif()
execute_process(COMMAND "${LUPDATE}" -silent -locations none ${alias_args} -I "${INCLUDE}" ${SOURCES} -ts "${WORK}/${name}"
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "lupdate failed on ${TS}")
endif()
set(TS "${WORK}/${name}")
include("${CMAKE_CURRENT_LIST_DIR}/TranslationsComplete.cmake")
