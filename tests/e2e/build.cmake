# End-to-end tests: the real parvane.exe under Wine on a private Xvfb display,
# against the stand-in service (tools/prize_service.py) and the fault service
# (tests/e2e/fault_service.py), both on 127.0.0.1:18631, the address the
# windows preset builds into the program. The probe reads the running
# window from another Wine process. Both suites use the fixed port, so they
# run one at a time and never beside each other.
if(WIN32 AND TARGET parvane)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)

  add_executable(parvane_e2e_probe ${CMAKE_CURRENT_LIST_DIR}/probe/probe.cpp)
  target_include_directories(parvane_e2e_probe PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(parvane_e2e_probe PRIVATE user32 comctl32 shell32)
  set_target_properties(parvane_e2e_probe PROPERTIES OUTPUT_NAME probe RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)
  # The program suite puts a foreign SkinH_EL.dll beside the program
  # (src/skin/build.cmake); built with the probe, as the suites need both.
  if(TARGET skin_foreign_fixture)
    add_dependencies(parvane_e2e_probe skin_foreign_fixture)
  endif()

  if(NOT PARVANE_SERVICE_HOST STREQUAL "127.0.0.1:18631")
    message(STATUS "e2e tests not registered: the program is built for ${PARVANE_SERVICE_HOST}, not the stand-in")
  else()
    foreach(suite IN ITEMS program faults codepages scales keyboard)
      add_test(NAME e2e_${suite}_tests
               COMMAND ${CMAKE_COMMAND} -E env PARVANE_WINE_ARCH=${PARVANE_WINE_ARCH}
                       ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/run_e2e.py ${suite}
                       --exe $<TARGET_FILE:parvane>
                       --probe $<TARGET_FILE:parvane_e2e_probe>
                       --skin-library $<TARGET_FILE:skinlib>
                       --foreign-library $<TARGET_FILE:skin_foreign_fixture>
                       --source ${CMAKE_SOURCE_DIR}
                       --wine-run ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                       --work ${CMAKE_BINARY_DIR}/e2e)
      set_tests_properties(e2e_${suite}_tests PROPERTIES TIMEOUT 1800 RUN_SERIAL TRUE
                           RESOURCE_LOCK parvane_service_port)
    endforeach()
  endif()
endif()
