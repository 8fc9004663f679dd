# Warnings are errors in our own code; third-party headers come in as system includes.
add_library(ombrel_options INTERFACE)
target_compile_options(ombrel_options INTERFACE -Wall -Wextra -Werror -Wno-unused-parameter)
target_include_directories(ombrel_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
# GCC 12's optimiser reports out-of-bounds and overlapping copies inside libstdc++'s own inlined
# string and algorithm code that cannot happen (known false positives of that release). They stay
# warnings in optimised builds; the sanitised debug build still checks every access at run time.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12 AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(ombrel_options INTERFACE
    $<$<NOT:$<CONFIG:Debug>>:-Wno-error=array-bounds -Wno-error=restrict -Wno-error=stringop-overflow -Wno-error=stringop-overread>)
endif()
if(OMBREL_SANITIZE)
  target_compile_options(ombrel_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(ombrel_options INTERFACE -fsanitize=address,undefined)
endif()

# Adds every direct subfolder of ROOT (recursively) that holds a CMakeLists.txt.
function(ombrel_add_module_folders root)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list_file IN LISTS lists)
    get_filename_component(dir ${list_file} DIRECTORY)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
    string(REPLACE "/" "_" bin ${rel})
    add_subdirectory(${dir} ${CMAKE_BINARY_DIR}/modules/${bin})
  endforeach()
endfunction()

# ombrel_library(NAME [DEPS ...]) : a static library of every .cpp in the calling folder.
function(ombrel_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    set(srcs ${ARG_SOURCES})
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_link_libraries(${name} PUBLIC ombrel_options ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ombrel_options ${ARG_DEPS})
  endif()
endfunction()

# Seconds a test may run before ctest stops it (sanitised debug build on a shared machine).
set(OMBREL_TEST_TIMEOUT 120)

# ombrel_test(NAME LABEL label DEPS ... [SOURCES ...]) : one gtest binary, registered with ctest.
function(ombrel_test name)
  cmake_parse_arguments(ARG "" "LABEL" "DEPS;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    set(srcs ${ARG_SOURCES})
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${name} ${srcs})
  # Test helpers shared between test folders live in tests/support.
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ombrel_options ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  # Every case gets a timeout: a hung case fails on its own instead of stalling the whole run.
  gtest_discover_tests(${name} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${OMBREL_TEST_TIMEOUT}
    ENVIRONMENT "OMBREL_ASSETS=${CMAKE_BINARY_DIR}/Assets;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp;UBSAN_OPTIONS=print_stacktrace=1"
    DISCOVERY_TIMEOUT 60)
endfunction()

# ombrel_probe_check(NAME CHECK file.cmake SOURCE_DIR dir SCREENS WxH ... [DEFINES K=V ...]): an
# end-to-end check of the real game, one test NAME_WxH (label e2e) per screen: the cmake script
# CHECK runs ombrel-probe (PROBE) with SOURCE_DIR, SCREEN, OUT and the defines.
function(ombrel_probe_check name)
  cmake_parse_arguments(ARG "" "CHECK;SOURCE_DIR" "SCREENS;DEFINES" ${ARGN})
  set(defines "")
  foreach(d ${ARG_DEFINES})
    list(APPEND defines -D${d})
  endforeach()
  foreach(screen ${ARG_SCREENS})
    add_test(NAME ${name}_${screen}
      COMMAND ${CMAKE_COMMAND} -DPROBE=$<TARGET_FILE:ombrel-probe> -DSOURCE_DIR=${ARG_SOURCE_DIR}
              -DSCREEN=${screen} ${defines} -DOUT=${CMAKE_CURRENT_BINARY_DIR}/${name}_${screen}
              -P ${ARG_CHECK})
    set_tests_properties(${name}_${screen} PROPERTIES LABELS e2e TIMEOUT 300
      ENVIRONMENT "OMBREL_ASSETS=${CMAKE_BINARY_DIR}/Assets;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp")
  endforeach()
endfunction()

# ombrel_bench(NAME DEPS ...) : a Google Benchmark binary, built and not registered as a test.
function(ombrel_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    set(srcs ${ARG_SOURCES})
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ombrel_options ${ARG_DEPS} benchmark::benchmark)
endfunction()

include(GoogleTest)
