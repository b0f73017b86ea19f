# velmora_module(NAME <target> DIR <folder> [DEPS <targets>...] [TEST_DEPS <targets>...])
#
# A module is one folder: its *.cpp files (not *_test.cpp) form the library
# <target>; its *_test.cpp files form the program <target>_tests, registered
# with CTest. New files in the folder are picked up on the next configure.
function(velmora_module)
  cmake_parse_arguments(M "" "NAME;DIR" "DEPS;TEST_DEPS" ${ARGN})
  velmora_library(NAME ${M_NAME} DIRS ${M_DIR} DEPS ${M_DEPS})
  velmora_tests(NAME ${M_NAME}_tests DIR ${M_DIR} DEPS ${M_NAME} ${M_TEST_DEPS})
endfunction()

# velmora_library(NAME <target> DIRS <folders>... [DEPS <targets>...])
# One library from the sources of several folders (for modules that need each
# other); each folder still gets its own tests with velmora_tests.
function(velmora_library)
  cmake_parse_arguments(L "" "NAME" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir ${L_DIRS})
    file(GLOB found CONFIGURE_DEPENDS "${dir}/*.cpp")
    file(GLOB tests CONFIGURE_DEPENDS "${dir}/*_test.cpp")
    if(tests)
      list(REMOVE_ITEM found ${tests})
    endif()
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${L_NAME} STATIC ${sources})
    target_include_directories(${L_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${L_NAME} PUBLIC ${L_DEPS})
  else()
    add_library(${L_NAME} INTERFACE)
    target_include_directories(${L_NAME} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${L_NAME} INTERFACE ${L_DEPS})
  endif()
endfunction()

# velmora_tests(NAME <program> DIR <folder> DEPS <targets>...)
function(velmora_tests)
  cmake_parse_arguments(T "" "NAME;DIR" "DEPS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS "${T_DIR}/*_test.cpp")
  if(VELMORA_TESTS AND tests)
    add_executable(${T_NAME} ${tests})
    target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${T_NAME} DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      PROPERTIES ENVIRONMENT "VELMORA_ASSETS=${PROJECT_SOURCE_DIR}/assets")
  endif()
endfunction()

# velmora_benchmark(NAME <target> SOURCES <files>... DEPS <targets>...)
# A Google Benchmark program; CTest runs it once, briefly, so it keeps working.
function(velmora_benchmark)
  cmake_parse_arguments(B "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE ${B_DEPS} benchmark::benchmark benchmark::benchmark_main)
  if(VELMORA_TESTS)
    add_test(NAME ${B_NAME} COMMAND ${B_NAME} --benchmark_min_time=0.01 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${B_NAME} PROPERTIES LABELS bench ENVIRONMENT "VELMORA_ASSETS=${PROJECT_SOURCE_DIR}/assets")
  endif()
endfunction()
