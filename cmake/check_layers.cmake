# cmake -DROOT=<source folder> -P check_layers.cmake
#
# Fails when a file includes from where it may not, naming each such include:
# - a lower layer from a higher one (engine <- kit <- game <- cli, tools, bench);
# - inside game/: the app (game/app) or a feature (game/features/) from the
#   level run (game/gameplay), the level tutorials (game/tutorials), the
#   header and effects (game/ui), the boosters (game/boosters), the level
#   model (game/level) or the mechanics (game/mechanics); a feature folder
#   (game/features/<name>/) from the app other than its feature list
#   (game/app/feature_list.cpp), which names the build's features (the app
#   may include the live-event framework game/features/events/ and the
#   contract game/features/*.hpp); from a feature, the app, the level run,
#   the mechanics, the boosters, another feature's folder, or the level run
#   other than its events header (game/gameplay/level_events.hpp). A feature
#   may include engine/, kit/, game/level/, game/ui/, game/tutorials/ (the
#   feature tutorials), game/features/events/, the contract and its own
#   folder.
# Tests (*_test.cpp, *_test_support.hpp) assemble whole set-ups and may
# include more within their layer.
set(above_engine kit game cli tools bench)
set(above_kit game cli tools bench)
set(above_game cli tools bench)

set(found "")

# Appends each include of `file` that matches `pattern`, skipping `allowed`.
function(report_includes file pattern allowed)
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${pattern})")
  foreach(line ${includes})
    if(allowed AND line MATCHES "[\"<](${allowed})[\">]")
      continue()
    endif()
    file(RELATIVE_PATH relative "${ROOT}" "${file}")
    string(APPEND found "\n  ${relative}: ${line}")
  endforeach()
  set(found "${found}" PARENT_SCOPE)
endfunction()

foreach(layer engine kit game)
  list(JOIN above_${layer} "|" higher)
  file(GLOB_RECURSE files "${ROOT}/${layer}/*.hpp" "${ROOT}/${layer}/*.cpp")
  foreach(file ${files})
    report_includes("${file}" "(${higher})/" "")
  endforeach()
endforeach()

file(GLOB_RECURSE game_files "${ROOT}/game/*.hpp" "${ROOT}/game/*.cpp")
foreach(file ${game_files})
  if(file MATCHES "_test\\.cpp$|_test_support\\.hpp$")
    continue()
  endif()
  file(RELATIVE_PATH relative "${ROOT}" "${file}")
  if(relative MATCHES "^game/(gameplay|tutorials|ui|boosters|level|mechanics)/")
    report_includes("${file}" "game/(features|app)/" "")
  elseif(relative STREQUAL "game/app/feature_list.cpp")
  elseif(relative MATCHES "^game/app/")
    report_includes("${file}" "game/features/[^/\">]+/" "game/features/events/[^\">]*")
  elseif(relative MATCHES "^game/features/events/")
    report_includes("${file}" "game/(app|gameplay|mechanics|boosters|features)/" "game/features/events/[^\">]*")
  elseif(relative MATCHES "^game/features/([^/]+)/")
    set(own "${CMAKE_MATCH_1}")
    report_includes("${file}" "game/(app|gameplay|mechanics|boosters|features)/"
                    "game/features/(${own}|events)/[^\">]*|game/features/[^/\">]*|game/gameplay/level_events\\.hpp")
  elseif(relative MATCHES "^game/features/")
    report_includes("${file}" "game/(app|gameplay|mechanics|boosters|features)/"
                    "game/features/events/[^\">]*|game/features/[^/\">]*|game/gameplay/level_events\\.hpp")
  endif()
endforeach()

if(found)
  message(FATAL_ERROR "An include crosses a layer or a feature's folder:${found}")
endif()
