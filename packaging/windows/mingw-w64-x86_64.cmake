# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads model:
# std::thread and std::mutex need it, and Qt's build expects it).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VELTARO_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${VELTARO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELTARO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VELTARO_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${VELTARO_MINGW_TRIPLET}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${VELTARO_MINGW_TRIPLET}-ranlib CACHE FILEPATH "")

# Only the MinGW sysroot and the prefixes given on the command line (Qt's cache)
# are searched for libraries and headers; programs come from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${VELTARO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
