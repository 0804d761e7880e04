# Cross toolchain: 64-bit Windows, run under 64-bit Wine (wine64).
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(PARVANE_MINGW_TRIPLE x86_64-w64-mingw32)
set(PARVANE_WINE_ARCH win64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
