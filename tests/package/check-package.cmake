# The Debian package, checked as Debian would check it, one thing at a time:
#
#   cmake -DCHECK=name -DSCRATCH=... -DVERSION=... -DAPP_ID=... -DSOURCE=...
#         -DICON_SIZES=... -DLANGUAGES=... -P check-package.cmake
#
# CHECK names one of the check_ functions below. built_the_same_twice
# builds the package from SOURCE as `make package` does, without its tests,
# twice, from two folders, and must run first; the others read its first
# package, its build's log, and what it unpacked into SCRATCH/root.

include(${CMAKE_CURRENT_LIST_DIR}/installed-files.cmake)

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

# The package's changelog, as shipped, in a file dpkg-parsechangelog reads.
function(shipped_changelog output)
  run(COMMAND gzip -dc ${root}/usr/share/doc/brevix/changelog.gz OUTPUT changelog)
  file(WRITE ${SCRATCH}/changelog "${changelog}")
  set(${output} ${SCRATCH}/changelog PARENT_SCOPE)
endfunction()

run(COMMAND dpkg --print-architecture OUTPUT ARCH)
string(STRIP "${ARCH}" ARCH)
set(deb ${SCRATCH}/out/brevix_${VERSION}_${ARCH}.deb)
set(changes ${SCRATCH}/out/brevix_${VERSION}_${ARCH}.changes)
set(log ${SCRATCH}/out.log)
set(root ${SCRATCH}/root)

# Two builds of one tree, in two folders, are the same bytes: nothing in
# the package comes from the clock, the build's folder or the caller's
# environment.
function(check_built_the_same_twice)
  file(REMOVE_RECURSE ${SCRATCH})
  file(MAKE_DIRECTORY ${SCRATCH})
  set(folder_first out)
  set(folder_second elsewhere/out)
  foreach(build first second)
    set(folder ${SCRATCH}/${folder_${build}})
    file(MAKE_DIRECTORY ${folder})
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_OPTIONS=nocheck parallel=6"
              --unset=SOURCE_DATE_EPOCH ${SOURCE}/scripts/build-package ${folder}
      RESULT_VARIABLE status OUTPUT_FILE ${folder}.log ERROR_FILE ${folder}.log)
    if(NOT status EQUAL 0)
      file(READ ${folder}.log shown)
      message(FATAL_ERROR "the package did not build in ${folder} (status ${status}):\n${shown}")
    endif()
    file(SHA256 ${folder}/brevix_${VERSION}_${ARCH}.deb sha256_${build})
    message(STATUS "${folder}: ${sha256_${build}}")
  endforeach()
  if(NOT sha256_first STREQUAL sha256_second)
    message(FATAL_ERROR "two builds of one tree differ")
  endif()
  run(COMMAND dpkg-deb --extract ${deb} ${root})
endfunction()

# Every file and folder, and the archive's members, carry the date of the
# changelog's latest entry rather than the time of the build.
function(check_is_dated_from_the_source)
  run(COMMAND dpkg-parsechangelog -l ${SOURCE}/debian/changelog -S Timestamp OUTPUT date)
  string(STRIP "${date}" date)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${root} ${root}/*)
  foreach(entry IN LISTS entries)
    file(TIMESTAMP ${root}/${entry} mtime "%s" UTC)
    if(NOT mtime STREQUAL date)
      message(FATAL_ERROR "${entry} is dated ${mtime}, not the changelog's ${date}")
    endif()
  endforeach()
  run(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ar tv ${deb} OUTPUT members)
  execute_process(COMMAND date -u -d @${date} "+%b %e %H:%M %Y" OUTPUT_VARIABLE day
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REPLACE "\n" ";" members "${members}")
  foreach(member IN LISTS members)
    if(member AND NOT member MATCHES " ${day} ")
      message(FATAL_ERROR "an archive member is not dated ${day}: ${member}")
    endif()
  endforeach()
endfunction()

function(check_depends_on_what_the_game_needs)
  field(Depends depends)
  message(STATUS "Depends: ${depends}")
  foreach(needed libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6 libc6 fonts-liberation
                 fonts-comic-neue qt6-translations-l10n)
    string(REPLACE "+" "\\+" pattern "${needed}")
    if(NOT depends MATCHES "(^|, )${pattern}( |,|$)")
      message(FATAL_ERROR "the package does not depend on ${needed}")
    endif()
  endforeach()
endfunction()

# The control fields, the maintainer as the changelog signs.
function(check_control_fields_are_debians)
  expect_field(Package brevix)
  expect_field(Version ${VERSION})
  expect_field(Architecture ${ARCH})
  expect_field(Section games)
  expect_field(Priority optional)
  shipped_changelog(changelog)
  run(COMMAND dpkg-parsechangelog -l ${changelog} -S Maintainer OUTPUT maintainer)
  string(STRIP "${maintainer}" maintainer)
  expect_field(Maintainer "${maintainer}")
endfunction()

# The latest changelog entry is for this version.
function(check_changelog_names_this_version)
  shipped_changelog(changelog)
  run(COMMAND dpkg-parsechangelog -l ${changelog} -S Version OUTPUT logged)
  string(STRIP "${logged}" logged)
  if(NOT logged STREQUAL VERSION)
    message(FATAL_ERROR "the changelog's latest entry is ${logged}, the package ${VERSION}")
  endif()
endfunction()

# A summary and an extended description of a few lines that a terminal
# shows whole.
function(check_description_fits_a_terminal)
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
endfunction()

# Exactly the files an install holds, under /usr with the game in
# /usr/games, owned by root, with a program's mode or a data file's.
function(check_holds_exactly_the_games_files)
  brevix_installed_files(games share/games/brevix/translations ${APP_ID} "${ICON_SIZES}" "${LANGUAGES}" installed)
  list(APPEND installed share/lintian/overrides/brevix)  # the package's alone
  list(SORT installed)
  list(TRANSFORM installed PREPEND usr/ OUTPUT_VARIABLE expected)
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
  if(NOT files STREQUAL expected)
    message(FATAL_ERROR "the package holds\n${files}\nnot\n${expected}")
  endif()
endfunction()

# The desktop entry starts the packaged game, and is valid as shipped.
function(check_desktop_entry_starts_the_packaged_game)
  set(entry ${root}/usr/share/applications/${APP_ID}.desktop)
  file(STRINGS ${entry} exec REGEX "^Exec=")
  if(NOT exec STREQUAL "Exec=/usr/games/brevix")
    message(FATAL_ERROR "the desktop entry says '${exec}'")
  endif()
  run(COMMAND desktop-file-validate ${entry})
endfunction()

# A release binary: built with Debian's hardening (position independent,
# stack protector, fortified calls), bound at start-up behind a read-only
# relocation table, and carrying no symbols, debugging data or compiler
# notes.
function(check_binary_is_hardened_and_stripped)
  find_program(HARDENING_CHECK hardening-check)
  if(HARDENING_CHECK)
    # The game's only fortifiable calls are memcpy, memmove and memset on
    # buffers whose size the compiler cannot bound, so none becomes a
    # checked call ("only unprotected functions found") though every
    # compile had _FORTIFY_SOURCE, as blhc sees. Debian 12's flags ask for
    # no control flow protection.
    run(COMMAND ${HARDENING_CHECK} --nofortify --nocfprotection ${root}/usr/games/brevix
        OUTPUT report)
    message(STATUS "${report}")
  else()
    message(STATUS "no hardening-check on PATH: only readelf's view")
  endif()
  run(COMMAND readelf --wide --program-headers --dynamic --sections ${root}/usr/games/brevix
      OUTPUT elf)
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
endfunction()

# Every lintian override says why it is there.
function(check_lintian_overrides_say_why)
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
endfunction()

# Every compile and link line of the build took Debian's build flags.
function(check_build_log_passes_blhc)
  find_program(BLHC blhc)
  if(NOT BLHC)
    message("skipped: no blhc on PATH")
    return()
  endif()
  execute_process(COMMAND ${BLHC} --all ${log} RESULT_VARIABLE status OUTPUT_VARIABLE report
                  ERROR_VARIABLE report)
  if(NOT status EQUAL 0 OR report)
    message(FATAL_ERROR "blhc (status ${status}):\n${report}")
  endif()
endfunction()

# Debian's own checker on the upload, every tag shown: no error, no warning,
# and no override that has nothing left to override.
function(check_passes_lintian)
  find_program(LINTIAN lintian)
  if(NOT LINTIAN)
    message("skipped: no lintian on PATH")
    return()
  endif()
  execute_process(COMMAND ${LINTIAN} --pedantic --display-info --fail-on error,warning ${changes}
                  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
  message(STATUS "lintian:\n${report}")
  if(NOT status EQUAL 0 OR report MATCHES "(^|\n)[EW]: "
     OR report MATCHES "unused-override|mismatched-override")
    message(FATAL_ERROR "lintian rejects the package (status ${status})")
  endif()
endfunction()

# The packaged game run from a terminal, as the built one is.
function(check_game_answers_the_command_line)
  set(GAME ${root}/usr/games/brevix)
  include(${SOURCE}/tests/command_line/check-command-line.cmake)
endfunction()

if(NOT COMMAND check_${CHECK})
  message(FATAL_ERROR "no such check: '${CHECK}'")
endif()
cmake_language(CALL check_${CHECK})
