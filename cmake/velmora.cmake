# velmora_module(NAME <target> DIR <folder> [DEPS <targets>...] [TEST_DEPS <targets>...])
#
# A module is one folder: its *.cpp files (not *_test.cpp) form the library
# <target>; its *_test.cpp files form the program <target>_tests, registered
# with CTest. New files in the folder are picked up on the next configure.
function(velmora_module)
  cmake_parse_arguments(M "" "NAME;DIR" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${M_DIR}/*.cpp")
  file(GLOB tests CONFIGURE_DEPENDS "${M_DIR}/*_test.cpp")
  if(tests)
    list(REMOVE_ITEM sources ${tests})
  endif()
  if(sources)
    add_library(${M_NAME} STATIC ${sources})
    target_include_directories(${M_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${M_NAME} PUBLIC ${M_DEPS})
  else()
    add_library(${M_NAME} INTERFACE)
    target_include_directories(${M_NAME} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${M_NAME} INTERFACE ${M_DEPS})
  endif()
  if(VELMORA_TESTS AND tests)
    add_executable(${M_NAME}_tests ${tests})
    target_link_libraries(${M_NAME}_tests PRIVATE ${M_NAME} ${M_TEST_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${M_NAME}_tests DISCOVERY_MODE PRE_TEST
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
    add_test(NAME ${B_NAME} COMMAND ${B_NAME} --benchmark_min_time=0.01)
    set_tests_properties(${B_NAME} PROPERTIES LABELS bench)
  endif()
endfunction()
