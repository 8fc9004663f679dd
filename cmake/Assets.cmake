# The game's assets are laid out under ${CMAKE_BINARY_DIR}/Assets/GameMain/... from content/.
# Each content kind adds its own build step with ombrel_asset_step; the target `assets`
# depends on all of them, and every executable that reads assets depends on `assets`.
set(OMBREL_ASSET_ROOT ${CMAKE_BINARY_DIR}/Assets CACHE INTERNAL "")
add_custom_target(assets ALL)
# ombrel_asset_step(NAME COMMAND ... DEPENDS ... OUTPUT stamp)
function(ombrel_asset_step name)
  cmake_parse_arguments(ARG "" "" "COMMAND;DEPENDS" ${ARGN})
  set(stamp ${CMAKE_BINARY_DIR}/asset_stamps/${name}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E env LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp ${ARG_COMMAND}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/asset_stamps
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${ARG_DEPENDS}
    COMMENT "Assets: ${name}" VERBATIM)
  add_custom_target(assets_${name} DEPENDS ${stamp})
  add_dependencies(assets assets_${name})
endfunction()
