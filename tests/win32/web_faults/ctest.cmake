# The fault tests fetch from the loopback HTTP fixture and from an HTTPS
# fixture whose certificate nobody trusts: the wrapper starts both, exports
# their ports and runs the test binary under Wine. ctest adds the emulator
# only for a target COMMAND, so it is named here.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
target_link_libraries(${target} PRIVATE ws2_32)  # the fixtures' control requests
add_test(NAME ${target}
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/win32/web_faults/with_fault_fixtures.py --
                 ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${target}> --gtest_brief=1)
set_tests_properties(${target} PROPERTIES TIMEOUT 600)
