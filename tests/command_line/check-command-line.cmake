# Runs the game's binary GAME as a player at a terminal would, and checks
# its manners: --help and --version answer without a display and exit 0,
# Qt's own options go to Qt, anything else is refused with status 2, and a
# game that cannot start says why in one line of its own and exits 1
# instead of aborting. Under an X server of its own, Qt's options start the
# game to its name prompt.
#
#   cmake -DGAME=path/to/brevix -DVERSION=2.0 -P check-command-line.cmake
#
# Also included by the package checks, with GAME set to the packaged binary.

set(no_display_line "brevix: no display to open: set DISPLAY or WAYLAND_DISPLAY")
set(help_hint "Try 'brevix --help' for more information.")

# The game answers in the language the environment asks for: English here,
# unless a case asks for another.
set(in_english --unset=LANGUAGE --unset=LC_ALL --unset=LC_MESSAGES LANG=C.UTF-8)

# Runs GAME with ARGS in an environment changed by ENV (cmake -E env
# arguments) and checks its status and both outputs. OUT and ERR are
# regular expressions the whole output must match.
function(expect)
  cmake_parse_arguments(PARSE_ARGV 0 run "" "STATUS;OUT;ERR;OUTPUT_FILE" "ARGS;ENV")
  set(redirect)
  if(run_OUTPUT_FILE)
    set(redirect OUTPUT_FILE ${run_OUTPUT_FILE})
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${in_english} ${run_ENV} ${GAME} ${run_ARGS}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err ${redirect}
    TIMEOUT 60)
  list(JOIN run_ARGS " " shown_args)
  list(JOIN run_ENV " " shown_env)
  set(what "brevix ${shown_args} (env ${shown_env})")
  if(NOT status STREQUAL run_STATUS)
    message(FATAL_ERROR "${what}: status '${status}', not ${run_STATUS}\n"
                        "standard output:\n${out}\nstandard error:\n${err}")
  endif()
  if(NOT out MATCHES "^${run_OUT}$")
    message(FATAL_ERROR "${what}: standard output\n${out}\ndoes not match\n${run_OUT}")
  endif()
  if(NOT err MATCHES "^${run_ERR}$")
    message(FATAL_ERROR "${what}: standard error\n${err}\ndoes not match\n${run_ERR}")
  endif()
  message(STATUS "${what}: status ${status} as it should")
endfunction()

# Nowhere for a window to go: no X display, no Wayland display, and Qt left
# to pick its platform by itself.
set(no_display --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
               --unset=XDG_SESSION_TYPE)
string(REPLACE "." "\\." version_pattern "${VERSION}")

expect(ARGS --help ENV ${no_display} STATUS 0 ERR ""
       OUT "Usage: brevix \\[QT-OPTION\\]\\.\\.\\. \\[--help \\| --version\\]\n.*--help .*\n.*--version .*")
expect(ARGS --version ENV ${no_display} STATUS 0 ERR "" OUT "brevix ${version_pattern}\n.*")
# In German, from the game's translations, still with no display.
expect(ARGS --help ENV ${no_display} LANGUAGE=de STATUS 0 ERR ""
       OUT "Aufruf: brevix \\[QT-OPTION\\]\\.\\.\\. \\[--help \\| --version\\]\n.*")
expect(ARGS --bogus ENV ${no_display} LANGUAGE=fr STATUS 2 OUT ""
       ERR "brevix : option inconnue '--bogus'\nEssaie 'brevix --help' pour en savoir plus\\.\n")
# A full disk is an error, not a silent success.
if(EXISTS /dev/full)
  expect(ARGS --version ENV ${no_display} STATUS 1 OUT "" ERR "brevix: write error\n"
         OUTPUT_FILE /dev/full)
endif()
# Qt takes its own options, even with no display to open, and the game
# answers what is left; none of what Qt said on the way shows.
expect(ARGS -platform offscreen --version ENV ${no_display} STATUS 0 ERR ""
       OUT "brevix ${version_pattern}\n.*")
expect(ARGS -style fusion -reverse --help ENV ${no_display} STATUS 0 ERR ""
       OUT "Usage: brevix .*")

foreach(refused --bogus -h Ringo)
  expect(ARGS ${refused} ENV ${no_display} STATUS 2 OUT ""
         ERR "brevix: un[a-z]+ [a-z]+ '${refused}'\n${help_hint}\n")
endforeach()
expect(ARGS --help --bogus STATUS 2 OUT ""
       ERR "brevix: unrecognized option '--bogus'\n${help_hint}\n")
expect(ARGS -style fusion --bogus ENV ${no_display} STATUS 2 OUT ""
       ERR "brevix: unrecognized option '--bogus'\n${help_hint}\n")

# No display at all, and xcb asked for by name without DISPLAY: the one
# line, with or without Qt's options.
expect(ENV ${no_display} STATUS 1 OUT "" ERR "${no_display_line}\n")
expect(ENV ${no_display} QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=wayland-0 STATUS 1 OUT ""
       ERR "${no_display_line}\n")
foreach(qt_option "-style;fusion" "-session;x" "-qwindowgeometry;640x480+0+0" "-reverse")
  expect(ARGS ${qt_option} ENV ${no_display} STATUS 1 OUT "" ERR "${no_display_line}\n")
endforeach()
# A display named that no X server runs, by DISPLAY or by Qt's -display:
# one line naming it. A usage error is still told first.
set(dead_display 4242)
while(EXISTS /tmp/.X11-unix/X${dead_display})
  math(EXPR dead_display "${dead_display} + 1")
endwhile()
set(dead_display_line "brevix: cannot open display ':${dead_display}'\n")
expect(ENV ${no_display} DISPLAY=:${dead_display} STATUS 1 OUT "" ERR "${dead_display_line}")
expect(ARGS -display :${dead_display} ENV ${no_display} STATUS 1 OUT "" ERR "${dead_display_line}")
expect(ARGS -style fusion ENV ${no_display} DISPLAY=:${dead_display} STATUS 1 OUT ""
       ERR "${dead_display_line}")
expect(ARGS --bogus ENV ${no_display} DISPLAY=:${dead_display} STATUS 2 OUT ""
       ERR "brevix: unrecognized option '--bogus'\n${help_hint}\n")
# A platform plugin that is not there, by option or by variable.
expect(ARGS -platform nosuch ENV ${no_display} STATUS 1 OUT ""
       ERR "brevix: cannot load the Qt platform plugin 'nosuch'\n")
expect(ENV ${no_display} QT_QPA_PLATFORM=nosuch DISPLAY=:${dead_display} STATUS 1 OUT ""
       ERR "brevix: cannot load the Qt platform plugin 'nosuch'\n")
# Any other fatal start-up message, in Qt's words: the framebuffer platform
# on a machine with no graphics device to drive.
if(NOT EXISTS /dev/dri)
  expect(ARGS -platform eglfs ENV ${no_display} STATUS 1 OUT ""
         ERR "brevix: Could not find DRM device!\n")
endif()

# On an X server: started plainly or with Qt's options, the game asks for
# the player's name. The prompt's size follows the style it is drawn in.
find_program(XVFB Xvfb)
find_program(XDOTOOL xdotool)
if(NOT XVFB OR NOT XDOTOOL)
  message("skipped: the name prompt on an X server needs Xvfb and xdotool")
  return()
endif()
foreach(qt_options "" "-style;fusion" "-session;x" "-style;nosuch")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=WAYLAND_DISPLAY
            --unset=XDG_SESSION_TYPE --unset=QT_STYLE_OVERRIDE sh
            ${CMAKE_CURRENT_LIST_DIR}/shows-name-prompt ${GAME} ${qt_options}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  list(JOIN qt_options " " shown_options)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "brevix ${shown_options} under Xvfb: no name prompt (status '${status}')\n"
                        "standard output:\n${out}\nstandard error:\n${err}")
  endif()
  string(MAKE_C_IDENTIFIER "run${shown_options}" run)
  string(STRIP "${out}" ${run}_size)
  set(${run}_err "${err}")
  message(STATUS "brevix ${shown_options} under Xvfb: the name prompt shows as it should, "
                 "${${run}_size}")
endforeach()
# A style that is not installed: Qt says so, as Qt words it, and the game
# keeps its own style, so the prompt comes out as it does plainly, and not
# as in Qt's default. Where the two styles give the prompt one size, only
# Qt's warning can be checked.
if(NOT run_style_nosuch_err MATCHES "QApplication: invalid style override 'nosuch' passed")
  message(FATAL_ERROR "brevix -style nosuch under Xvfb: no word from Qt of the style\n"
                      "standard error:\n${run_style_nosuch_err}")
endif()
if(run_err MATCHES "invalid style")
  message(FATAL_ERROR "brevix under Xvfb: Qt refused the game's own style\n${run_err}")
endif()
if(NOT run_style_fusion_size STREQUAL run_size AND NOT run_style_nosuch_size STREQUAL run_size)
  message(FATAL_ERROR "brevix -style nosuch under Xvfb: the prompt is ${run_style_nosuch_size}, "
                      "not ${run_size} as in the game's own style (Qt's default gives "
                      "${run_style_fusion_size})")
endif()
message(STATUS "brevix -style nosuch under Xvfb: Qt's warning, and the game's own style")
