# The loading tests fetch from the loopback HTTP fixture: the wrapper starts
# it, exports its port as PARVANE_FIXTURE_PORT and runs the test binary under
# Wine. ctest adds the emulator only for a target COMMAND, so it is named here.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
target_link_libraries(${target} PRIVATE ws2_32)  # the fixture client's control requests
add_test(NAME ${target}
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/fixtures/with_http_fixture.py --
                 ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${target}> --gtest_brief=1)
set_tests_properties(${target} PROPERTIES TIMEOUT 600)
