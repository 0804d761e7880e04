# src/app: the artwork drawn at build time, the manifest and version header
# made from the project version, the program's resources (also carried by
# the window tests, which read them back), and libjpeg for decoding the banner.
if(WIN32)
  string(REGEX REPLACE "-.*" "" jpeg_arch "${PARVANE_MINGW_TRIPLE}")  # i686 or x86_64
  # scripts/setup.sh builds it into .cache/, or into PARVANE_CACHE when that is set.
  if(DEFINED ENV{PARVANE_CACHE})
    set(jpeg_cache "$ENV{PARVANE_CACHE}")
  else()
    set(jpeg_cache "${CMAKE_SOURCE_DIR}/.cache")
  endif()
  set(PARVANE_JPEG_PREFIX "${jpeg_cache}/libjpeg-${jpeg_arch}" CACHE PATH
      "libjpeg built for this build's MinGW-w64 target by scripts/setup.sh")
  if(NOT EXISTS "${PARVANE_JPEG_PREFIX}/lib/libjpeg.a")
    message(FATAL_ERROR "libjpeg for Windows not found in ${PARVANE_JPEG_PREFIX}: run scripts/setup.sh")
  endif()
  target_include_directories(parvane_win32 PRIVATE "${PARVANE_JPEG_PREFIX}/include")
  target_link_libraries(parvane_win32 PUBLIC "${PARVANE_JPEG_PREFIX}/lib/libjpeg.a")

  find_program(PARVANE_CONVERT convert REQUIRED)
  set(app_artwork_dir "${CMAKE_BINARY_DIR}/generated/app")
  set(app_artwork "${app_artwork_dir}/parvane.ico" "${app_artwork_dir}/banner.jpg")
  add_custom_command(
    OUTPUT ${app_artwork}
    COMMAND bash "${CMAKE_SOURCE_DIR}/assets/make-artwork.sh" "${app_artwork_dir}"
    DEPENDS "${CMAKE_SOURCE_DIR}/assets/make-artwork.sh"
    COMMENT "Drawing the icon and the banner")
  add_custom_target(parvane_artwork DEPENDS ${app_artwork})
  if(TARGET parvane)
    add_dependencies(parvane parvane_artwork)
  endif()

  # The manifest's assembly version has four numbers; the fourth is always 0.
  set(PARVANE_VERSION_FOUR "${PROJECT_VERSION}.0")
  configure_file("${CMAKE_SOURCE_DIR}/src/app/parvane.exe.manifest.in" "${app_artwork_dir}/parvane.exe.manifest" @ONLY)
  configure_file("${CMAKE_SOURCE_DIR}/src/app/parvane_version.h.in" "${app_artwork_dir}/parvane_version.h" @ONLY)

  set(app_rc "${CMAKE_SOURCE_DIR}/src/app/parvane.rc")
  set_source_files_properties("${app_rc}" PROPERTIES
    OBJECT_DEPENDS "${app_artwork};${app_artwork_dir}/parvane.exe.manifest;${app_artwork_dir}/parvane_version.h;${CMAKE_SOURCE_DIR}/src/app/app_resources.h"
    INCLUDE_DIRECTORIES "${CMAKE_SOURCE_DIR}/src/app;${app_artwork_dir}")
  if(TARGET win32_app_tests)
    target_sources(win32_app_tests PRIVATE "${app_rc}")
    target_include_directories(win32_app_tests PRIVATE "${app_artwork_dir}")
    add_dependencies(win32_app_tests parvane_artwork)
  endif()
endif()
