# Plays the game's binary GAME on an X server of its own as far as File >
# Exit, once with a session bus and once with none, and checks that it ends
# with status 0 and that no sanitizer reports anything on the way: the
# sanitized build's game, started by hand, quits as clean as the player's.
#
#   cmake -DGAME=path/to/brevix -P check-quit.cmake

set(player ${CMAKE_CURRENT_LIST_DIR}/quits-by-the-menu)
find_program(DBUS_RUN_SESSION dbus-run-session REQUIRED)
foreach(bus "none" "a session bus")
  if(bus STREQUAL "none")
    set(command ${CMAKE_COMMAND} -E env --unset=DBUS_SESSION_BUS_ADDRESS sh ${player} ${GAME})
  else()
    set(command ${DBUS_RUN_SESSION} -- sh ${player} ${GAME})
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=WAYLAND_DISPLAY
            --unset=XDG_SESSION_TYPE ${command}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "File > Exit with ${bus}: status '${status}', not 0\n"
                        "standard error:\n${err}")
  endif()
  if(err MATCHES "Sanitizer|runtime error")
    message(FATAL_ERROR "File > Exit with ${bus}: a sanitizer reported\n${err}")
  endif()
  message(STATUS "File > Exit with ${bus}: status 0, nothing reported")
endforeach()
