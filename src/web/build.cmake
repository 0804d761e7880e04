# Build steps of the web folder.
#
# The traditional-to-simplified character table is generated from the Unihan
# database of Debian's unicode-data package (kSimplifiedVariant); it is data
# for the portable core, so both the host and the Windows builds make it.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_file(PARVANE_UNIHAN_VARIANTS NAMES Unihan_Variants.txt.bz2 Unihan_Variants.txt
          PATHS /usr/share/unicode NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT PARVANE_UNIHAN_VARIANTS)
  message(FATAL_ERROR "Unihan_Variants.txt not found in /usr/share/unicode (Debian package unicode-data)")
endif()

set(parvane_simplified_table ${CMAKE_BINARY_DIR}/generated/simplified_table.inc)
add_custom_command(
  OUTPUT ${parvane_simplified_table}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/gen_simplified_table.py
          ${PARVANE_UNIHAN_VARIANTS} ${parvane_simplified_table}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/gen_simplified_table.py ${PARVANE_UNIHAN_VARIANTS}
  COMMENT "Generating the traditional-to-simplified character table"
  VERBATIM)
target_sources(parvane_core PRIVATE ${parvane_simplified_table})

# Expected results of the code-page conversion tests, from Python's codecs.
if(TARGET win32_web_codepage_tests)
  set(parvane_codepage_cases ${CMAKE_BINARY_DIR}/generated/codepage_cases.inc)
  add_custom_command(
    OUTPUT ${parvane_codepage_cases}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/fixtures/gen_codepage_cases.py
            ${parvane_codepage_cases}
    DEPENDS ${CMAKE_SOURCE_DIR}/tests/fixtures/gen_codepage_cases.py
    COMMENT "Generating the code-page conversion test cases"
    VERBATIM)
  target_sources(win32_web_codepage_tests PRIVATE ${parvane_codepage_cases})
endif()
