# Builds the Debian package into a scratch folder and checks that it depends
# on the libraries the game links and on the fonts it draws with.
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND cpack --config ${BUILD}/CPackConfig.cmake -B ${SCRATCH}
                RESULT_VARIABLE packed OUTPUT_QUIET)
if(NOT packed EQUAL 0)
  message(FATAL_ERROR "cpack failed")
endif()
file(GLOB packages ${SCRATCH}/*.deb)
execute_process(COMMAND dpkg-deb --field ${packages} Depends OUTPUT_VARIABLE depends)
message(STATUS "Depends: ${depends}")
foreach(needed libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6 libc6 fonts-liberation
               fonts-comic-neue)
  string(FIND "${depends}" "${needed}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package does not depend on ${needed}")
  endif()
endforeach()
