# Checks of the built Windows files that run on the host, without Wine: the
# image's architecture, only system libraries imported, no link time and no
# source or build folder in either image, the manifest and the version
# resource carrying the project version, the skin library's plain export
# names and, in the 32-bit build, that a cdecl prototype for an entry bound
# by name does not compile. Labelled "static" so that a machine which
# cannot run this build's programs still runs them (scripts/test.sh).
if(WIN32 AND TARGET parvane AND TARGET skinlib)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(static_machine_args --machine i386 --compiler ${CMAKE_CXX_COMPILER} --source ${CMAKE_SOURCE_DIR})
  else()
    set(static_machine_args --machine amd64)
  endif()
  add_test(NAME pe_facts_tests
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/pe_facts_test.py ${static_machine_args}
                   --program $<TARGET_FILE:parvane> --skin-library $<TARGET_FILE:skinlib>
                   --version ${PROJECT_VERSION}
                   --build-folder ${CMAKE_SOURCE_DIR} --build-folder ${CMAKE_BINARY_DIR})
  set_tests_properties(pe_facts_tests PROPERTIES LABELS static TIMEOUT 120)
endif()

# The release zip of this build holds what the README lists, as a Windows
# user needs it. Labelled "release"; the zip is written first, as a fixture.
if(WIN32 AND TARGET parvane_zip)
  add_test(NAME release_zip_write COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target parvane_zip)
  set_tests_properties(release_zip_write PROPERTIES FIXTURES_SETUP release_zip LABELS release TIMEOUT 600)
  add_test(NAME release_zip_tests
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/release_zip_test.py
                   --zip ${PARVANE_RELEASE_ZIP} --program $<TARGET_FILE:parvane>
                   --guide ${PARVANE_RELEASE_GUIDE} --readme ${CMAKE_SOURCE_DIR}/README.md
                   --source ${CMAKE_SOURCE_DIR})
  set_tests_properties(release_zip_tests PROPERTIES FIXTURES_REQUIRED release_zip LABELS release TIMEOUT 120)
endif()
