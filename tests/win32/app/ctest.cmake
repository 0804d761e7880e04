# The main window's tests as every Windows test suite runs them (code page
# 936), and the ones that read the window only through the program's own
# calls once more under code page 1252 (C.UTF-8): the other tests read the
# controls through ANSI entry points of their own, which follow the machine.
add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
set_tests_properties(${target} PROPERTIES TIMEOUT 600)
add_test(NAME ${target}_cp1252
         COMMAND ${CMAKE_COMMAND} -E env PARVANE_WINE_LOCALE=C.UTF-8 PARVANE_EXPECTED_CODE_PAGE=1252
                 ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${target}> --gtest_brief=1
                 --gtest_filter=CodePageOfTheRun.*:GbkTexts/ReportLogRoundTrip.*)
set_tests_properties(${target}_cp1252 PROPERTIES TIMEOUT 600)
