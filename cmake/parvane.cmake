# parvane_add_gtest(target folder library): one GoogleTest binary from every
# .cpp in folder, registered as a single ctest test. For Windows builds ctest
# puts the Wine wrapper (CMAKE_CROSSCOMPILING_EMULATOR) in front by itself.
# A folder with its own main.cpp links gtest; otherwise gtest_main. A folder
# with a ctest.cmake registers its test itself (target and folder are set).
function(parvane_add_gtest target folder library)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  if(EXISTS ${folder}/main.cpp)
    target_link_libraries(${target} PRIVATE ${library} gtest gmock)
  else()
    target_link_libraries(${target} PRIVATE ${library} gtest gmock gtest_main)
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
