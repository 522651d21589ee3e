# Read by cpack while it packs. CPack dates the files and the archive from
# SOURCE_DATE_EPOCH when it is set: this sets it to the time of the commit
# being packed, so that two packs of one commit are the same bytes. Outside
# a git checkout the date of the changelog's latest entry stands in, and a
# SOURCE_DATE_EPOCH given by the caller is kept as it is.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_BREVIX_SOURCE_DIR}" log -1 --format=%ct
                  RESULT_VARIABLE status OUTPUT_VARIABLE time
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT status EQUAL 0 OR NOT time MATCHES "^[0-9]+$")
    execute_process(COMMAND dpkg-parsechangelog -l "${CPACK_BREVIX_SOURCE_DIR}/data/changelog"
                            -S Timestamp
                    RESULT_VARIABLE status OUTPUT_VARIABLE time
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(status EQUAL 0 AND time MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${time}")
  else()
    message(WARNING "No commit or changelog date: the package is dated now")
  endif()
endif()
