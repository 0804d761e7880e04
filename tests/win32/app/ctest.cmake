# The main window's tests as every Windows test suite runs them (code page
# 936), and the ones that read the window only through the program's own
# calls once more under code page 1252 (C.UTF-8): the other tests read the
# controls through ANSI entry points of their own, which follow the machine.
parvane_add_gtest_runs(${target} CodePageOfTheRun.*:GbkTexts/ReportLogRoundTrip.*)
