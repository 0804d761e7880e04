# Build steps of the skin folder (Windows only): the two data blocks that
# parvane.exe carries, made by this same build.
#
#   SKIN_FILE_DATA      the skin file, generated from assets/skin/parvane-skin.txt
#   SKIN_LIBRARY_IMAGE  the bytes of the skin library target (skinlib/)
#
# Both become RCDATA resources of a generated skin_data.rc, compiled into
# parvane and into the skin tests, so the carried library always matches its
# source. The tests also carry two fixtures: a library without the entry, and
# a foreign library with it that logs being loaded and called (the end-to-end
# tests take that one as a file).
if(NOT WIN32 OR NOT TARGET skinlib)
  return()
endif()

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(parvane_skin_dir ${CMAKE_BINARY_DIR}/generated/skin)
set(parvane_skin_file ${parvane_skin_dir}/parvane.she)
set(parvane_skin_library ${parvane_skin_dir}/SkinH_EL.dll)

add_custom_command(
  OUTPUT ${parvane_skin_file}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${parvane_skin_dir}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/skinlib/make_skin_file.py
          ${CMAKE_SOURCE_DIR}/assets/skin/parvane-skin.txt ${parvane_skin_file}
  DEPENDS ${CMAKE_SOURCE_DIR}/skinlib/make_skin_file.py ${CMAKE_SOURCE_DIR}/assets/skin/parvane-skin.txt
  COMMENT "Generating the skin file"
  VERBATIM)
# A copy at a fixed path, so the resource compile can depend on the file.
add_custom_command(
  OUTPUT ${parvane_skin_library}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${parvane_skin_dir}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:skinlib> ${parvane_skin_library}
  DEPENDS skinlib
  COMMENT "Copying the skin library image"
  VERBATIM)
add_custom_target(parvane_skin_blocks DEPENDS ${parvane_skin_file} ${parvane_skin_library})

set(parvane_skin_rc ${parvane_skin_dir}/skin_data.rc)
file(CONFIGURE OUTPUT ${parvane_skin_rc} CONTENT
  "// The skin installation's data blocks (src/skin/build.cmake).\nSKIN_FILE_DATA RCDATA \"${parvane_skin_file}\"\nSKIN_LIBRARY_IMAGE RCDATA \"${parvane_skin_library}\"\n")
set_source_files_properties(${parvane_skin_rc} PROPERTIES
  OBJECT_DEPENDS "${parvane_skin_file};${parvane_skin_library}")

if(TARGET parvane)
  target_sources(parvane PRIVATE ${parvane_skin_rc})
  add_dependencies(parvane parvane_skin_blocks)
endif()

# A library named like ours, with the entry, that is not ours.
add_library(skin_foreign_fixture SHARED ${CMAKE_SOURCE_DIR}/tests/win32/skin/foreign/foreign_library.c)
set_target_properties(skin_foreign_fixture PROPERTIES
  OUTPUT_NAME SkinH_EL PREFIX ""
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fixtures/foreign
  ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fixtures/foreign)
# The entry exported undecorated on i686 too.
target_link_options(skin_foreign_fixture PRIVATE -static -static-libgcc -Wl,--kill-at)

if(TARGET win32_skin_tests)
  # A library named like ours that lacks SkinH_AttachEx.
  add_library(skin_entryless_fixture SHARED ${CMAKE_SOURCE_DIR}/tests/win32/skin/entryless/entryless_library.c)
  set_target_properties(skin_entryless_fixture PROPERTIES
    OUTPUT_NAME SkinH_EL PREFIX ""
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fixtures/entryless)
  target_link_options(skin_entryless_fixture PRIVATE -static -static-libgcc)
  # Copies at fixed paths, so the resource compile can depend on the files.
  foreach(fixture IN ITEMS entryless foreign)
    set(parvane_${fixture}_library ${parvane_skin_dir}/${fixture}/SkinH_EL.dll)
    add_custom_command(
      OUTPUT ${parvane_${fixture}_library}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${parvane_skin_dir}/${fixture}
      COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:skin_${fixture}_fixture> ${parvane_${fixture}_library}
      DEPENDS skin_${fixture}_fixture
      VERBATIM)
  endforeach()
  add_custom_target(parvane_skin_test_blocks DEPENDS ${parvane_entryless_library} ${parvane_foreign_library})

  set(parvane_skin_test_rc ${parvane_skin_dir}/skin_test_data.rc)
  file(CONFIGURE OUTPUT ${parvane_skin_test_rc} CONTENT
    "// The skin tests' fixtures: a library without the entry, a foreign one with it.\nENTRYLESS_LIBRARY RCDATA \"${parvane_entryless_library}\"\nFOREIGN_LIBRARY RCDATA \"${parvane_foreign_library}\"\n")
  set_source_files_properties(${parvane_skin_test_rc} PROPERTIES
    OBJECT_DEPENDS "${parvane_entryless_library};${parvane_foreign_library}")

  target_sources(win32_skin_tests PRIVATE ${parvane_skin_rc} ${parvane_skin_test_rc})
  add_dependencies(win32_skin_tests parvane_skin_blocks parvane_skin_test_blocks)
endif()
