# src/anim: the loading window's animation, drawn at build time by
# assets/make-loading-artwork.sh and carried as an RCDATA resource
# (loading_artwork.rc) by parvane and by the loading tests.
if(NOT WIN32)
  return()
endif()

find_program(PARVANE_CONVERT convert REQUIRED)
set(anim_artwork_dir "${CMAKE_BINARY_DIR}/generated/anim")
set(anim_artwork "${anim_artwork_dir}/loading.gif")
add_custom_command(
  OUTPUT ${anim_artwork}
  COMMAND bash "${CMAKE_SOURCE_DIR}/assets/make-loading-artwork.sh" "${anim_artwork_dir}"
  DEPENDS "${CMAKE_SOURCE_DIR}/assets/make-loading-artwork.sh"
  COMMENT "Drawing the loading animation"
  VERBATIM)
add_custom_target(parvane_loading_artwork DEPENDS ${anim_artwork})

set(anim_rc "${CMAKE_SOURCE_DIR}/src/anim/loading_artwork.rc")
set_source_files_properties("${anim_rc}" PROPERTIES
  OBJECT_DEPENDS "${anim_artwork};${CMAKE_SOURCE_DIR}/src/anim/anim_resources.h"
  INCLUDE_DIRECTORIES "${CMAKE_SOURCE_DIR}/src/anim;${anim_artwork_dir}")
if(TARGET parvane)
  add_dependencies(parvane parvane_loading_artwork)
endif()
if(TARGET win32_loading_tests)
  target_sources(win32_loading_tests PRIVATE "${anim_rc}")
  add_dependencies(win32_loading_tests parvane_loading_artwork)
endif()
