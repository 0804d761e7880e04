# parvane_add_gtest(target folder library [more folders...]): one GoogleTest
# binary from every .cpp in folder (and in the further folders, whose tests
# join the suite), registered as a single ctest test. For Windows builds ctest
# puts the Wine wrapper (CMAKE_CROSSCOMPILING_EMULATOR) in front by itself.
# A folder with its own main.cpp links gtest; otherwise gtest_main. A folder
# with a ctest.cmake registers its test itself (target and folder are set).
# The suite's folders include each other's headers by name.
function(parvane_add_gtest target folder library)
  set(sources)
  foreach(dir IN ITEMS ${folder} ${ARGN})
    file(GLOB dir_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  if(ARGN)
    target_include_directories(${target} PRIVATE ${folder} ${ARGN})
  endif()
  if(EXISTS ${folder}/main.cpp)
    target_link_libraries(${target} PRIVATE ${library} GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${target} PRIVATE ${library} GTest::gtest GTest::gmock GTest::gtest_main)
  endif()
  target_compile_definitions(${target} PRIVATE
    PARVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}" PARVANE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  if(EXISTS ${folder}/ctest.cmake)
    # The folder registers its test itself (e.g. with a fixture server in front).
    include(${folder}/ctest.cmake)
  else()
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${target} PROPERTIES TIMEOUT 600)
  endif()
endfunction()

# parvane_add_gtest_runs(target filter): from a folder's ctest.cmake, the
# suite as every Windows test suite runs it (code page 936), and the tests
# that filter picks once more under code page 1252 (Wine takes it from the
# C.UTF-8 locale); PARVANE_EXPECTED_CODE_PAGE tells the run which it has.
function(parvane_add_gtest_runs target filter)
  add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
  set_tests_properties(${target} PROPERTIES TIMEOUT 600)
  add_test(NAME ${target}_cp1252
           COMMAND ${CMAKE_COMMAND} -E env PARVANE_WINE_LOCALE=C.UTF-8 PARVANE_EXPECTED_CODE_PAGE=1252
                   ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${target}> --gtest_brief=1
                   --gtest_filter=${filter})
  set_tests_properties(${target}_cp1252 PROPERTIES TIMEOUT 600)
endfunction()
