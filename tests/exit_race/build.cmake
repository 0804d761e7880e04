# The program's end while a fetch worker may still run. exit_order_tests:
# the shared tables used after the static destructors have run (natively under
# ASan, and under Wine). exit_race_tests: a program that ends right after a
# fetch gave up on a reply still streaming in, run many times under Wine
# against the HTTP fixture; it must never fault.
add_executable(parvane_exit_order_program ${CMAKE_CURRENT_LIST_DIR}/exit_order_program.cpp)
target_include_directories(parvane_exit_order_program PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(parvane_exit_order_program PRIVATE parvane_core)
add_test(NAME exit_order_tests COMMAND parvane_exit_order_program)
set_tests_properties(exit_order_tests PROPERTIES TIMEOUT 120)

if(WIN32 AND TARGET parvane_win32)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_executable(parvane_exit_race_program ${CMAKE_CURRENT_LIST_DIR}/exit_race_program.cpp)
  target_include_directories(parvane_exit_race_program PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(parvane_exit_race_program PRIVATE parvane_win32 ws2_32)
  add_test(NAME exit_race_tests
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/exit_race_check.py --
                   ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:parvane_exit_race_program>)
  set_tests_properties(exit_race_tests PROPERTIES TIMEOUT 900)
endif()
