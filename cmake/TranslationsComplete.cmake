# Fails when a translation file holds an entry that is not finished: one
# untranslated (unfinished), or one whose source text left the window
# (obsolete, vanished). Usage: cmake -DTS=<file.ts>[;<file.ts>...] -P TranslationsComplete.cmake
foreach(ts IN LISTS TS)
  file(READ "${ts}" text)
  foreach(kind unfinished obsolete vanished)
    string(REGEX MATCHALL "type=\"${kind}\"" found "${text}")
    list(LENGTH found count)
    if(count GREATER 0)
      message(FATAL_ERROR "${ts}: ${count} ${kind} entries")
    endif()
  endforeach()
endforeach()
