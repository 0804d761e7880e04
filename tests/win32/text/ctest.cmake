# The text tests as every Windows test suite runs them (code page 936), and
# the fatal error box once more under code page 1252 (C.UTF-8): the box must
# read the same whatever the machine's code page.
parvane_add_gtest_runs(${target} CodePageOfTheRun.*:FatalErrorBox.*)
