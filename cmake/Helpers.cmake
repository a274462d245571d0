set(BM_WARNINGS -Wall -Wextra)

# bm_game_library(NAME DIR [DEPS ...]): a static library of every .cpp under DIR.
function(bm_game_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "// this folder has no code yet\n")
    set(srcs ${stub})
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${BM_WARNINGS})
  target_link_libraries(${name} PUBLIC engine ${ARG_DEPS})
endfunction()

# bm_test_folder(LABEL [DEPS ...]): one test binary for the .cpp files of this folder, labelled.
function(bm_test_folder label)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  set(target tests_${label})
  add_executable(${target} ${srcs})
  target_compile_options(${target} PRIVATE ${BM_WARNINGS})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} bm_testsupport GTest::gtest GTest::gmock)
  target_compile_definitions(${target} PRIVATE
    BM_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output"
    BM_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    BM_BINARY_DIR="${CMAKE_BINARY_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${target}
    PROPERTIES LABELS ${label} ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
    DISCOVERY_TIMEOUT 60)
endfunction()
