# cmake -DFOLDER=<src/x> -P includes-within.cmake: fails, naming each line,
# when a file of the folder includes a project header from another folder
# ("name.h" or "other/name.h"); platform headers (<...>) may be included.
# src/holders runs it: the lowest layer includes nothing of the project
# above it.
get_filename_component(folder_name "${FOLDER}" NAME)
file(GLOB files "${FOLDER}/*.h" "${FOLDER}/*.cpp")
if(NOT files)
  message(FATAL_ERROR "no sources in ${FOLDER}")
endif()
set(outside "")
foreach(file IN LISTS files)
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    if(NOT line MATCHES "\"${folder_name}/[^\"/]+\"")
      get_filename_component(file_name "${file}" NAME)
      string(APPEND outside "\n  ${folder_name}/${file_name}: ${line}")
    endif()
  endforeach()
endforeach()
if(outside)
  message(FATAL_ERROR "${folder_name}/ includes from outside itself:${outside}")
endif()
