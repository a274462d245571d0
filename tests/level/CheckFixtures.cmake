# Runs the level checker over the broken fixtures: it must exit 1 and give exactly one problem
# per file.
execute_process(COMMAND ${TOOL} check ${DIR} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "bm-levels exited ${rc}, expected 1")
endif()
if(NOT out MATCHES "([0-9]+) level files checked, ([0-9]+) problems")
  message(FATAL_ERROR "no summary line")
endif()
if(NOT CMAKE_MATCH_1 EQUAL CMAKE_MATCH_2)
  message(FATAL_ERROR "${CMAKE_MATCH_1} files gave ${CMAKE_MATCH_2} problems, expected one each")
endif()
