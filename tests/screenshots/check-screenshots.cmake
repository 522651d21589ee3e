# Draws the README's pictures twice over, at scale 1 and at double scale,
# and checks that both takes are the same bytes: what `make screenshots`
# draws depends on the commit alone.
#
#   cmake -DTAKER=brevix_screenshots -DSCRATCH=folder -P check-screenshots.cmake
file(REMOVE_RECURSE ${SCRATCH})
foreach(take first second)
  file(MAKE_DIRECTORY ${SCRATCH}/${take})
  foreach(scale 1 2)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_SCALE_FACTOR=${scale}
                            ${TAKER} ${SCRATCH}/${take}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${TAKER} at scale ${scale}: status ${status}\n${out}${err}")
    endif()
  endforeach()
endforeach()

file(GLOB pictures RELATIVE ${SCRATCH}/first ${SCRATCH}/first/*.png)
list(SORT pictures)
set(expected high-scores.png high-scores@2x.png main-window-de.png main-window-de@2x.png
             main-window.png main-window@2x.png)
if(NOT pictures STREQUAL expected)
  message(FATAL_ERROR "drew ${pictures}, not ${expected}")
endif()
foreach(picture IN LISTS pictures)
  file(SHA256 ${SCRATCH}/first/${picture} first)
  file(SHA256 ${SCRATCH}/second/${picture} second)
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "${picture} came out different the second time")
  endif()
endforeach()
message(STATUS "drawn the same twice: ${pictures}")
