# `make test` compiles through ccache where it is installed: a file compiled
# once before, in this folder or in another clone of the tree, comes back
# from ccache's own cache (outside the tree) instead of being compiled again.
# The package's builds never use it: their check that two builds give the
# same bytes would otherwise compare one compile with its copy.
option(BREVIX_CCACHE "Compile through ccache when it is installed (make test turns it on)" OFF)
if(BREVIX_CCACHE)
  find_program(BREVIX_CCACHE_PROGRAM ccache PATHS ENV PATH NO_DEFAULT_PATH)
  if(BREVIX_CCACHE_PROGRAM)
    # The tree's own folder is left out of what a compile depends on: ccache
    # sees paths relative to the tree, and the objects carry them so, in
    # their debugging data and in __FILE__, so a clone in another folder
    # gets the same objects.
    get_filename_component(brevix_tree "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${brevix_tree} ${BREVIX_CCACHE_PROGRAM})
    add_compile_options(-ffile-prefix-map=${brevix_tree}/=)
  else()
    message(STATUS "No ccache on PATH: every file is compiled")
  endif()
endif()
