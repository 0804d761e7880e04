# The benchmarks under Wine (scripts/bench-wine.sh runs them): the bench
# program, which measures each operation beside its baseline in one process,
# and the plain one-thread program and the bare window program that the start
# of parvane.exe is held against. All three build with every Windows build,
# so they keep compiling; none is a test. This file may be included before
# src/app/build.cmake: the artwork target it names is looked up only when the
# build is generated.
if(WIN32 AND TARGET parvane)
  file(GLOB bench_win32_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
  # The main window reads its icon and banner from the program's resources.
  add_executable(parvane_wine_bench ${bench_win32_sources} ${CMAKE_SOURCE_DIR}/src/app/parvane.rc)
  target_include_directories(parvane_wine_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(parvane_wine_bench PRIVATE parvane_win32)
  add_dependencies(parvane_wine_bench parvane_artwork)

  add_executable(parvane_bare_window WIN32 ${CMAKE_CURRENT_LIST_DIR}/bare_window/bare_window_win32.cpp)
  target_include_directories(parvane_bare_window PRIVATE ${CMAKE_CURRENT_LIST_DIR})

  # The plain one-thread program: the same GET and regular-expression search
  # as the bench's baselines, so it shares their two files.
  add_executable(parvane_plain_program WIN32 ${CMAKE_CURRENT_LIST_DIR}/plain_program/plain_program_win32.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/plain_get_win32.cpp ${CMAKE_CURRENT_LIST_DIR}/bare_regex_win32.cpp)
  target_include_directories(parvane_plain_program PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(parvane_plain_program PRIVATE parvane_win32)

  set_target_properties(parvane_wine_bench parvane_bare_window parvane_plain_program PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench-wine)
endif()
