# The project scripts' own logic, checked once, in the host build.
if(NOT WIN32)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME wine_arches_tests COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/wine_arches_test.py)
  set_tests_properties(wine_arches_tests PROPERTIES TIMEOUT 120)
  # Every link of the README and docs/ leads to a file or heading of the tree.
  add_test(NAME docs_links_tests COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/docs_links_test.py)
  set_tests_properties(docs_links_tests PROPERTIES TIMEOUT 60)
  # `make run` itself, twice, without a display: it builds the Windows
  # program where needed and takes the stand-in's port.
  add_test(NAME main_job_tests COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/main_job_test.py)
  set_tests_properties(main_job_tests PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE RESOURCE_LOCK parvane_service_port
                                                 LABELS main_job)
endif()
