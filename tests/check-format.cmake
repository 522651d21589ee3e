# Every C++ file of the tree is formatted as .clang-format says; the run
# names each file that is not.
#
#   cmake -DCLANG_FORMAT=clang-format -DSOURCE=path/to/tree -P check-format.cmake
file(GLOB_RECURSE files RELATIVE ${SOURCE}
     ${SOURCE}/src/*.cpp ${SOURCE}/src/*.h ${SOURCE}/tests/*.cpp ${SOURCE}/tests/*.h
     ${SOURCE}/bench/*.cpp ${SOURCE}/bench/*.h ${SOURCE}/fuzz/*.cpp ${SOURCE}/fuzz/*.h
     ${SOURCE}/tools/*.cpp ${SOURCE}/tools/*.h)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
                WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE status ERROR_VARIABLE report)
if(NOT status EQUAL 0)
  string(REGEX MATCHALL "[^\n:]+:[0-9]+:[0-9]+: error" places "${report}")
  set(unformatted)
  foreach(place IN LISTS places)
    string(REGEX REPLACE ":[0-9]+:[0-9]+: error$" "" file "${place}")
    list(APPEND unformatted ${file})
  endforeach()
  list(REMOVE_DUPLICATES unformatted)
  list(JOIN unformatted "\n  " shown)
  message(FATAL_ERROR "not formatted as .clang-format says (clang-format -i fixes them):\n  ${shown}")
endif()
list(LENGTH files count)
message(STATUS "${count} files formatted")
