# Every file of the game an install puts under its prefix, but for the
# documents, which the game's own install and Debian's package each ship
# their own. Sets OUTPUT to their paths relative to the prefix; GAME_DIR is
# where the program goes, TRANSLATIONS_DIR where its translations do,
# ICON_SIZES the sizes the icon is drawn at and LANGUAGES the languages it
# is translated into, each list apart by commas.
function(brevix_installed_files game_dir translations_dir app_id icon_sizes languages output)
  string(REPLACE "," ";" icon_sizes "${icon_sizes}")
  string(REPLACE "," ";" languages "${languages}")
  set(files
    ${game_dir}/brevix
    share/applications/${app_id}.desktop
    share/metainfo/${app_id}.metainfo.xml
    share/icons/hicolor/scalable/apps/${app_id}.svg
    share/man/man6/brevix.6.gz)
  foreach(size IN LISTS icon_sizes)
    list(APPEND files share/icons/hicolor/${size}x${size}/apps/${app_id}.png)
  endforeach()
  foreach(language IN LISTS languages)
    list(APPEND files ${translations_dir}/brevix_${language}.qm)
  endforeach()
  list(SORT files)
  set(${output} ${files} PARENT_SCOPE)
endfunction()

# The manual page, as installed at PAGE, names FOLDER, where the
# translations went, as the first of its FILES, and has no placeholder left
# for the install to fill in.
function(brevix_check_manual_page_files page folder)
  execute_process(COMMAND gzip -dc ${page} OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip cannot read ${page}")
  endif()
  string(FIND "${text}" "\n.SH FILES\n.TP\n.I ${folder}\n" at)
  if(at EQUAL -1)
    string(REGEX MATCH "\n\\.SH FILES\n[^\n]*\n[^\n]*\n" files "${text}")
    message(FATAL_ERROR "the manual page's FILES do not start with ${folder}:${files}")
  endif()
  if(text MATCHES "@[A-Z_]+@")
    message(FATAL_ERROR "the manual page still holds ${CMAKE_MATCH_0}")
  endif()
endfunction()
