# Headers are named from src/ ("core/game_board.h"), yet a folder's headers
# are reachable only by what links a library of that folder. Each folder gets
# an include root of its own, holding nothing but a link to the folder, and a
# target that includes a header of a library it does not link fails to build.
function(brevix_headers target)
  get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  set(root "${PROJECT_BINARY_DIR}/include/${folder}")
  if(NOT EXISTS "${root}/${folder}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()

option(BREVIX_WERROR "Treat compiler warnings as errors (make test turns it on)" OFF)

# The warnings every target of the game's own is built with.
function(brevix_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -Wno-missing-field-initializers $<$<BOOL:${BREVIX_WERROR}>:-Werror>)
endfunction()
