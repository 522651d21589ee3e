# Read by cpack while it packs. CPack dates the files and the archive from
# SOURCE_DATE_EPOCH when it is set: this sets it to the date of the source
# being packed, so that two packs of one commit are the same bytes.
include(${CMAKE_CURRENT_LIST_DIR}/SourceDate.cmake)
brevix_source_date("${CPACK_BREVIX_SOURCE_DIR}" date)
if(date)
  set(ENV{SOURCE_DATE_EPOCH} "${date}")
else()
  message(WARNING "No commit or changelog date: the package is dated now")
endif()
