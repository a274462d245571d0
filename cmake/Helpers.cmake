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

# bm_test_folder(LABEL [DEPS ...] [GROUP NAME GLOB...]...): one test binary for the .cpp files of this
# folder, labelled LABEL. Each GROUP moves the files matching its globs (relative to this folder) into
# a binary of their own whose tests carry both LABEL and NAME.
function(bm_test_folder label)
  set(deps)
  set(groups)
  set(mode "")
  foreach(arg ${ARGN})
    if(arg STREQUAL "DEPS")
      set(mode deps)
    elseif(arg STREQUAL "GROUP")
      set(mode group_name)
    elseif(mode STREQUAL "deps")
      list(APPEND deps ${arg})
    elseif(mode STREQUAL "group_name")
      set(group ${arg})
      list(APPEND groups ${group})
      set(globs_${group})
      set(mode group_globs)
    elseif(mode STREQUAL "group_globs")
      list(APPEND globs_${group} ${arg})
    endif()
  endforeach()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(group ${groups})
    set(grouped)
    foreach(pattern ${globs_${group}})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
      list(APPEND grouped ${found})
    endforeach()
    if(grouped)
      list(REMOVE_ITEM srcs ${grouped})
      bm_test_binary(tests_${label}_${group} "${label};${group}" "${grouped}" "${deps}")
    endif()
  endforeach()
  if(srcs)
    bm_test_binary(tests_${label} ${label} "${srcs}" "${deps}")
  endif()
endfunction()

function(bm_test_binary target labels srcs deps)
  add_executable(${target} ${srcs})
  target_compile_options(${target} PRIVATE ${BM_WARNINGS})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${deps} bm_testsupport GTest::gtest GTest::gmock)
  target_compile_definitions(${target} PRIVATE
    BM_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output"
    BM_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    BM_BINARY_DIR="${CMAKE_BINARY_DIR}")
  include(GoogleTest)
  # A list separator is unescaped at each step on its way to the discovered tests: it needs 16
  # backslashes here to arrive as one.
  string(REPLACE ";" "\\\\\\\\\\\\\\\\;" labels "${labels}")
  # A binary whose tests play long runs may set BM_TEST_TIMEOUT_<target> (seconds) before its folder.
  set(timeout)
  if(DEFINED BM_TEST_TIMEOUT_${target})
    set(timeout TIMEOUT ${BM_TEST_TIMEOUT_${target}})
  endif()
  # The software GL driver starts a thread a core in every test process; eight tests at once on a
  # shared machine only fight over them, and the leak checker must stop them all at exit.
  gtest_discover_tests(${target}
    PROPERTIES LABELS "${labels}" ${timeout}
      ENVIRONMENT "SDL_VIDEODRIVER=offscreen\\\\\\\\\\\\\\\\;SDL_AUDIODRIVER=dummy\\\\\\\\\\\\\\\\;LP_NUM_THREADS=4\\\\\\\\\\\\\\\\;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-output/no-config"
    DISCOVERY_TIMEOUT 60)
endfunction()
