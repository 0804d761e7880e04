# Shared part of the two cross toolchains (mingw-i686.cmake, mingw-x86_64.cmake):
# MinGW-w64 with posix threads, programs run under Wine through the wrapper,
# which picks the Wine of the same architecture (PARVANE_WINE_ARCH).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${PARVANE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PARVANE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${PARVANE_MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${PARVANE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR
    env PARVANE_WINE_ARCH=${PARVANE_WINE_ARCH} ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)
