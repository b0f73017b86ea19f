# cmake -DROOT=<source folder> -P check_layers.cmake
#
# Fails when a file of a lower layer includes from a layer above it
# (engine <- kit <- game <- cli, tools, bench), naming each such include.
set(above_engine kit game cli tools bench)
set(above_kit game cli tools bench)
set(above_game cli tools bench)

set(found "")
foreach(layer engine kit game)
  list(JOIN above_${layer} "|" higher)
  file(GLOB_RECURSE files "${ROOT}/${layer}/*.hpp" "${ROOT}/${layer}/*.cpp")
  foreach(file ${files})
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${higher})/")
    foreach(line ${includes})
      file(RELATIVE_PATH relative "${ROOT}" "${file}")
      string(APPEND found "\n  ${relative}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "A lower layer includes from a higher one:${found}")
endif()
