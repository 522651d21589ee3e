# Every file an install of the game puts under its prefix, and nothing else.
# Sets OUTPUT to their paths relative to the prefix; GAME_DIR is where the
# program goes, TRANSLATIONS_DIR where its translations do, ICON_SIZES the sizes the icon is drawn at and LANGUAGES the
# languages it is translated into, each list apart by commas.
function(brevix_installed_files game_dir translations_dir app_id icon_sizes languages output)
  string(REPLACE "," ";" icon_sizes "${icon_sizes}")
  string(REPLACE "," ";" languages "${languages}")
  set(files
    ${game_dir}/brevix
    share/applications/${app_id}.desktop
    share/metainfo/${app_id}.metainfo.xml
    share/man/man6/brevix.6.gz
    share/doc/brevix/copyright
    share/doc/brevix/changelog.gz)
  foreach(size IN LISTS icon_sizes)
    list(APPEND files share/icons/hicolor/${size}x${size}/apps/${app_id}.png)
  endforeach()
  foreach(language IN LISTS languages)
    list(APPEND files ${translations_dir}/brevix_${language}.qm)
  endforeach()
  list(SORT files)
  set(${output} ${files} PARENT_SCOPE)
endfunction()
