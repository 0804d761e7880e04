# src/holders: the owning holders of platform handles, memory and COM
# values, and the entries bound by name they release through. Every file is
# *_win32 (the portable core has no windows.h), so parvane_win32 builds
# them. The folder is the lowest layer: the host build checks once that it
# includes nothing of the project but itself.
if(NOT WIN32)
  add_test(NAME holders_include_tests
           COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_SOURCE_DIR}/src/holders
                   -P ${CMAKE_SOURCE_DIR}/cmake/includes-within.cmake)
  set_tests_properties(holders_include_tests PROPERTIES TIMEOUT 60)
endif()
