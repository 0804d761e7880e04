# The project scripts' own logic, checked once, in the host build.
if(NOT WIN32)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME wine_arches_tests COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/wine_arches_test.py)
  set_tests_properties(wine_arches_tests PROPERTIES TIMEOUT 120)
endif()
