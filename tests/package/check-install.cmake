# Installs the build into PREFIX and checks that each file is where a
# freedesktop desktop and man expect it: the game in GAME_DIR, by default
# bin/, where PATH looks (for a prefix of ~/.local, Debian's default profile
# puts ~/.local/bin on PATH, and man then finds the manual page beside it,
# in share/man), its translations in TRANSLATIONS_DIR; that the desktop
# entry starts the game installed there, that the game finds its translations
# there, and that the manual page names the translations' folder.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/installed-files.cmake)
set(game_dir ${GAME_DIR})
brevix_installed_files(${game_dir} ${TRANSLATIONS_DIR} ${APP_ID} "${ICON_SIZES}" "${LANGUAGES}" expected)
# The game's own documents: its changelog and its copyright.
list(APPEND expected share/doc/brevix/NEWS share/doc/brevix/COPYRIGHT)
list(SORT expected)
foreach(file IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
execute_process(COMMAND test -x ${PREFIX}/${game_dir}/brevix RESULT_VARIABLE executable)
if(NOT executable EQUAL 0)
  message(FATAL_ERROR "${game_dir}/brevix is not executable")
endif()
# The game installed finds its translations where they are installed: its
# help in German.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LC_ALL --unset=LC_MESSAGES LANG=C.UTF-8
                        LANGUAGE=de ${PREFIX}/${game_dir}/brevix --help
                RESULT_VARIABLE status OUTPUT_VARIABLE help ERROR_VARIABLE help_error)
if(NOT status EQUAL 0 OR NOT help MATCHES "diese Hilfe zeigen und beenden")
  message(FATAL_ERROR "the installed game, asked for German, did not answer --help in it "
                      "(status '${status}'):\n${help}${help_error}")
endif()

# Nothing else: no file the list above forgets.
file(GLOB_RECURSE installed_files RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed_files)
if(NOT installed_files STREQUAL expected)
  message(FATAL_ERROR "installed ${installed_files}\nexpected ${expected}")
endif()

file(STRINGS ${PREFIX}/share/applications/${APP_ID}.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=${PREFIX}/${game_dir}/brevix")
  message(FATAL_ERROR "the desktop entry says '${exec}', not the game installed at "
                      "${PREFIX}/${game_dir}/brevix")
endif()
if(IS_ABSOLUTE ${TRANSLATIONS_DIR})
  set(translations ${TRANSLATIONS_DIR})
else()
  set(translations ${PREFIX}/${TRANSLATIONS_DIR})
endif()
brevix_check_manual_page_files(${PREFIX}/share/man/man6/brevix.6.gz ${translations})
message(STATUS "installed: ${expected}; ${exec}")
