# The Debian package, checked as Debian would check it. One script, one
# CHECK at a time:
#
#   built_the_same_twice            builds it twice into SCRATCH, a second
#                                   apart, and compares the bytes; the rest
#                                   check the first build
#   depends_on_what_the_game_needs  the Qt libraries and the fonts
#   follows_debian_policy           files, fields, the binary's hardening,
#                                   the changelog, lintian and its overrides
#   game_answers_the_command_line   the packaged game run from a terminal

function(run)
  cmake_parse_arguments(PARSE_ARGV 0 run "" "OUTPUT" "COMMAND")
  execute_process(COMMAND ${run_COMMAND} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    list(JOIN run_COMMAND " " shown)
    message(FATAL_ERROR "${shown}: status ${status}\n${out}${err}")
  endif()
  if(run_OUTPUT)
    set(${run_OUTPUT} "${out}" PARENT_SCOPE)
  endif()
endfunction()

function(field name output)
  run(COMMAND dpkg-deb --field ${deb} ${name} OUTPUT value)
  string(STRIP "${value}" value)
  set(${output} "${value}" PARENT_SCOPE)
endfunction()

function(expect_field name expected)
  field(${name} value)
  if(NOT value STREQUAL expected)
    message(FATAL_ERROR "${name}: '${value}', not '${expected}'")
  endif()
endfunction()

run(COMMAND dpkg --print-architecture OUTPUT ARCH)
string(STRIP "${ARCH}" ARCH)
set(deb ${SCRATCH}/first/brevix_${VERSION}_${ARCH}.deb)
set(root ${SCRATCH}/root)

# The time of the commit the package is built from, or nothing outside a
# git checkout.
function(commit_time output)
  execute_process(COMMAND git -C ${SOURCE} log -1 --format=%ct RESULT_VARIABLE status
                  OUTPUT_VARIABLE time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT status EQUAL 0)
    set(time "")
  endif()
  set(${output} "${time}" PARENT_SCOPE)
endfunction()

if(CHECK STREQUAL "built_the_same_twice")
  file(REMOVE_RECURSE ${SCRATCH})
  foreach(build first second)
    # The package takes its timestamps from the commit by itself, whatever
    # the caller's environment says.
    run(COMMAND ${CMAKE_COMMAND} -E env --unset=SOURCE_DATE_EPOCH
                cpack --config ${BUILD}/CPackConfig.cmake -B ${SCRATCH}/${build})
    file(GLOB built ${SCRATCH}/${build}/*.deb)
    file(SHA256 ${built} sha256_${build})
    message(STATUS "${built}: ${sha256_${build}}")
    # Far enough apart that the clock's second has changed.
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.2)
  endforeach()
  if(NOT sha256_first STREQUAL sha256_second)
    message(FATAL_ERROR "two builds of one commit differ")
  endif()
  run(COMMAND dpkg-deb --extract ${deb} ${root})
  commit_time(time)
  if(time)
    file(TIMESTAMP ${root}/usr/games/brevix mtime "%s" UTC)
    if(NOT mtime STREQUAL time)
      message(FATAL_ERROR "usr/games/brevix is dated ${mtime}, not the commit's ${time}")
    endif()
  endif()

elseif(CHECK STREQUAL "depends_on_what_the_game_needs")
  field(Depends depends)
  message(STATUS "Depends: ${depends}")
  foreach(needed libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6 libc6 fonts-liberation
                 fonts-comic-neue)
    string(REPLACE "+" "\\+" pattern "${needed}")
    if(NOT depends MATCHES "(^|, )${pattern}( |,|$)")
      message(FATAL_ERROR "the package does not depend on ${needed}")
    endif()
  endforeach()

elseif(CHECK STREQUAL "follows_debian_policy")
  # The control fields.
  expect_field(Package brevix)
  expect_field(Version ${VERSION})
  expect_field(Architecture ${ARCH})
  expect_field(Section games)
  expect_field(Priority optional)
  run(COMMAND gzip -dc ${root}/usr/share/doc/brevix/changelog.gz
      OUTPUT changelog)
  file(WRITE ${SCRATCH}/changelog "${changelog}")
  run(COMMAND dpkg-parsechangelog -l ${SCRATCH}/changelog -S Maintainer OUTPUT maintainer)
  string(STRIP "${maintainer}" maintainer)
  expect_field(Maintainer "${maintainer}")
  # The latest changelog entry is for this version.
  run(COMMAND dpkg-parsechangelog -l ${SCRATCH}/changelog -S Version OUTPUT logged)
  string(STRIP "${logged}" logged)
  if(NOT logged STREQUAL VERSION)
    message(FATAL_ERROR "the changelog's latest entry is ${logged}, the package ${VERSION}")
  endif()
  run(COMMAND dpkg-deb --field ${deb} Description OUTPUT description)
  string(REGEX REPLACE "\n$" "" description "${description}")
  string(REPLACE "\n" ";" lines "${description}")
  list(LENGTH lines count)
  if(count LESS 3)
    message(FATAL_ERROR "the extended description is too short:\n${description}")
  endif()
  foreach(line IN LISTS lines)
    string(LENGTH "${line}" width)
    if(width GREATER 80)
      message(FATAL_ERROR "a description line of ${width} columns:\n${line}")
    endif()
  endforeach()

  # Exactly these files, owned by root, with a program's mode or a data
  # file's.
  set(expected
    usr/games/brevix
    usr/share/applications/${APP_ID}.desktop
    usr/share/doc/brevix/changelog.gz
    usr/share/doc/brevix/copyright
    usr/share/lintian/overrides/brevix
    usr/share/man/man6/brevix.6.gz
    usr/share/metainfo/${APP_ID}.metainfo.xml)
  foreach(size 32 64 128 256)
    list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  endforeach()
  run(COMMAND dpkg-deb --contents ${deb} OUTPUT contents)
  string(REPLACE "\n" ";" entries "${contents}")
  set(files)
  foreach(entry IN LISTS entries)
    if(entry MATCHES "^-([rwx-]+) ([^ ]+) +[0-9]+ [0-9-]+ [0-9:]+ \\./(.*)$")
      set(mode ${CMAKE_MATCH_1})
      set(owner ${CMAKE_MATCH_2})
      set(path ${CMAKE_MATCH_3})
      list(APPEND files ${path})
      set(wanted rw-r--r--)
      if(path STREQUAL "usr/games/brevix")
        set(wanted rwxr-xr-x)
      endif()
      if(NOT mode STREQUAL wanted OR NOT owner STREQUAL "root/root")
        message(FATAL_ERROR "${path}: ${mode} ${owner}, not ${wanted} root/root")
      endif()
    elseif(entry AND NOT entry MATCHES "^d")
      message(FATAL_ERROR "neither a file nor a folder: ${entry}")
    endif()
  endforeach()
  list(SORT files)
  list(SORT expected)
  if(NOT files STREQUAL expected)
    message(FATAL_ERROR "the package holds\n${files}\nnot\n${expected}")
  endif()

  # The desktop entry starts the packaged game, and is valid as shipped.
  set(entry ${root}/usr/share/applications/${APP_ID}.desktop)
  file(STRINGS ${entry} exec REGEX "^Exec=")
  if(NOT exec STREQUAL "Exec=/usr/games/brevix")
    message(FATAL_ERROR "the desktop entry says '${exec}'")
  endif()
  run(COMMAND desktop-file-validate ${entry})

  # A release binary: bound at start-up behind a read-only relocation
  # table, and carrying no symbols, debugging data or compiler notes.
  set(game ${root}/usr/games/brevix)
  run(COMMAND readelf --wide --program-headers --dynamic --sections ${game} OUTPUT elf)
  foreach(wanted "GNU_RELRO" "\\(FLAGS\\) +BIND_NOW" "\\(FLAGS_1\\) +Flags: NOW")
    if(NOT elf MATCHES "${wanted}")
      message(FATAL_ERROR "usr/games/brevix lacks ${wanted}")
    endif()
  endforeach()
  foreach(unwanted "\\.comment" "\\.note " "\\.symtab" "\\.debug_")
    if(elf MATCHES "] ${unwanted}")
      message(FATAL_ERROR "usr/games/brevix still has a ${unwanted} section")
    endif()
  endforeach()

  # Every override says why it is there.
  file(STRINGS ${root}/usr/share/lintian/overrides/brevix overrides)
  set(explained FALSE)
  foreach(line IN LISTS overrides)
    if(line MATCHES "^#")
      set(explained TRUE)
    elseif(line MATCHES "^[ \t]*$")
      set(explained FALSE)
    elseif(NOT explained)
      message(FATAL_ERROR "a lintian override without a comment above it: ${line}")
    endif()
  endforeach()

  # Debian's own checker, every tag shown: no error, no warning, and no
  # override that has nothing left to override.
  execute_process(COMMAND lintian --pedantic --display-info --fail-on error,warning ${deb}
                  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
  message(STATUS "lintian:\n${report}")
  if(NOT status EQUAL 0 OR report MATCHES "(^|\n)[EW]: " OR report MATCHES "unused-override|mismatched-override")
    message(FATAL_ERROR "lintian rejects the package (status ${status})")
  endif()

elseif(CHECK STREQUAL "game_answers_the_command_line")
  set(GAME ${root}/usr/games/brevix)
  include(${SOURCE}/tests/command_line/check-command-line.cmake)

else()
  message(FATAL_ERROR "no such check: '${CHECK}'")
endif()
