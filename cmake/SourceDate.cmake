# The date a build of the game carries, for files and archives that must come
# out the same bytes from the same source: SOURCE_DATE_EPOCH when the caller
# sets it, else the time of the commit in SOURCE_DIR, else the date of the
# changelog's latest entry. Sets OUTPUT to seconds since 1970, or to the
# empty string when none of the three is there.
function(brevix_source_date source_dir output)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(${output} "$ENV{SOURCE_DATE_EPOCH}" PARENT_SCOPE)
    return()
  endif()
  execute_process(COMMAND git -C "${source_dir}" log -1 --format=%ct
                  RESULT_VARIABLE status OUTPUT_VARIABLE time
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT status EQUAL 0 OR NOT time MATCHES "^[0-9]+$")
    execute_process(COMMAND dpkg-parsechangelog -l "${source_dir}/data/changelog" -S Timestamp
                    RESULT_VARIABLE status OUTPUT_VARIABLE time
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(status EQUAL 0 AND time MATCHES "^[0-9]+$")
    set(${output} "${time}" PARENT_SCOPE)
  else()
    set(${output} "" PARENT_SCOPE)
  endif()
endfunction()
