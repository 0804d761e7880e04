# The download of this build: parvane-<version>-<win32|win64>.zip with the
# program and the guide for Windows users (scripts/make-release-zip.py).
# Not part of the default build: it needs the source's git history for the
# entries' time. `make release` gathers the zips of the release presets.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(PARVANE_RELEASE_ZIP ${CMAKE_BINARY_DIR}/parvane-${PROJECT_VERSION}-${PARVANE_WINE_ARCH}.zip)
set(PARVANE_RELEASE_GUIDE ${CMAKE_SOURCE_DIR}/docs/使用说明.txt)
# Always run: the zip also takes the last commit's time, which the build
# cannot see change.
add_custom_target(parvane_zip
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/make-release-zip.py
          --program $<TARGET_FILE:parvane> --guide ${PARVANE_RELEASE_GUIDE}
          --source ${CMAKE_SOURCE_DIR} --output ${PARVANE_RELEASE_ZIP}
  BYPRODUCTS ${PARVANE_RELEASE_ZIP}
  DEPENDS parvane
  COMMENT "Writing ${PARVANE_RELEASE_ZIP}"
  VERBATIM)
