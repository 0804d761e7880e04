# Cross toolchain: 32-bit Windows (the shipped program), run under 32-bit Wine.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(PARVANE_MINGW_TRIPLE i686-w64-mingw32)
set(PARVANE_WINE_ARCH win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
