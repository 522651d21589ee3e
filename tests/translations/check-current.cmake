# Each translation holds exactly the messages the code has: lupdate, run on
# a copy of it over the sources, changes nothing. Where it would, the check
# names the texts the update would mark for the translator.
#
#   cmake -DLUPDATE=lupdate -DSOURCES_FILE=... -DOPTIONS=... -DTS_FILES=... -DSCRATCH=...
#         -P check-current.cmake

include(${CMAKE_CURRENT_LIST_DIR}/marked-messages.cmake)

file(STRINGS ${SOURCES_FILE} sources)
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(stale)
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  file(COPY_FILE ${ts} ${SCRATCH}/${name})
  execute_process(COMMAND ${LUPDATE} ${OPTIONS} ${sources} -ts ${SCRATCH}/${name}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${out}")
  endif()
  file(READ ${ts} committed)
  file(READ ${SCRATCH}/${name} current)
  if(NOT committed STREQUAL current)
    list(APPEND stale ${name})
    marked_messages(${SCRATCH}/${name} marked)
    message(STATUS "${name}: ${out}  The update would leave these for the translator:\n${marked}")
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "not current with the code: ${stale}\n"
                      "run cmake --build build --target update_translations, then translate "
                      "what it added")
endif()
