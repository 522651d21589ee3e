# `make package`: a Debian package of the game, laid out as Debian lays out
# a game, and built the same byte for byte from the same commit.

# The game as a release ships it: its relocations resolved at start-up and
# then made read-only (full RELRO with BIND_NOW).
target_link_options(brevix PRIVATE LINKER:-z,relro LINKER:-z,now)

# A stripped install, CPack's, also drops the compiler's notes, which the
# game has no use for.
function(brevix_strip_notes component dir)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(
        COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${dir}/brevix\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()
  " COMPONENT ${component} ${ARGN})
endfunction()
brevix_strip_notes(game ${BREVIX_INSTALL_GAMEDIR})
brevix_strip_notes(debian_package ${BREVIX_PACKAGE_GAMEDIR} EXCLUDE_FROM_ALL)

# The package holds what an install does, but with the game of the
# debian_package component, in /usr/games, in place of the one in bin/.
# "Unspecified" is CMake's name for the rules that name no component.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};Unspecified;/"
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian_package;/")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brevix)
set(CPACK_PACKAGE_VENDOR "The Brevix developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "street trading game: buy low, sell high")
set(CPACK_PACKAGE_DESCRIPTION "\
Travel between eighteen places, meet whoever is around, and buy and sell
four goods at the prices of the day. Punch the person you met once per
stop, for better or worse, and shoot when you hold a weapon. Cash, days,
holdings, rank and weapons are always on show.

A small single-player game for the desktop. Nothing is saved: every game
starts fresh.")
# No one looks after the package at a mailbox of its own. A host under
# .invalid, the top-level name reserved never to resolve, says so plainly,
# where a made-up host would pretend to be somewhere. The changelog's
# entries are signed the same.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Brevix developers <brevix@brevix.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Dependencies: the libraries dpkg-shlibdeps reads off the binary, the
# fonts the game draws with, and Qt's own translations, which put its
# dialogs' buttons in the player's language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-comic-neue, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
# Dates every file and the archive itself from the commit being packed.
set(CPACK_BREVIX_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageTimestamp.cmake)
include(CPack)
