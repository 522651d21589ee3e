# The Debian package, checked as Debian would check it, one thing at a time:
#
#   cmake -DCHECK=name -DSCRATCH=... -DVERSION=... -DAPP_ID=... -DSOURCE=...
#         -DICON_SIZES=... -DLANGUAGES=... -P check-package.cmake
#
# CHECK names one of the check_ functions below. built_the_same_twice
# builds the source and binary packages from SOURCE as `make package` does,
# without their tests, twice, from two folders, and must run first; the
# others read its first packages, its build's log, and what it unpacked
# into SCRATCH/root.

cmake_policy(VERSION 3.25)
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
  run(COMMAND gzip -dc ${root}/usr/share/doc/brevix/changelog.Debian.gz OUTPUT changelog)
  file(WRITE ${SCRATCH}/changelog "${changelog}")
  set(${output} ${SCRATCH}/changelog PARENT_SCOPE)
endfunction()

run(COMMAND dpkg --print-architecture OUTPUT ARCH)
string(STRIP "${ARCH}" ARCH)
# The package's version, the game's VERSION and Debian's revision.
run(COMMAND dpkg-parsechangelog -l ${SOURCE}/debian/changelog -S Version OUTPUT PACKAGE_VERSION)
string(STRIP "${PACKAGE_VERSION}" PACKAGE_VERSION)
set(deb ${SCRATCH}/out/brevix_${PACKAGE_VERSION}_${ARCH}.deb)
set(changes ${SCRATCH}/out/brevix_${PACKAGE_VERSION}_${ARCH}.changes)
set(dsc ${SCRATCH}/out/brevix_${PACKAGE_VERSION}.dsc)
set(orig brevix_${VERSION}.orig.tar.gz)
set(debian_tarball brevix_${PACKAGE_VERSION}.debian.tar.xz)
set(log ${SCRATCH}/out.log)
set(root ${SCRATCH}/root)

# Two builds of one tree, in two folders, are the same bytes, the source
# package's files and the game's: nothing in them comes from the clock, the
# build's folder or the caller's environment.
function(check_built_the_same_twice)
  file(REMOVE_RECURSE ${SCRATCH})
  file(MAKE_DIRECTORY ${SCRATCH})
  set(folder_first out)
  set(folder_second elsewhere/out)
  set(packages ${orig} ${debian_tarball} brevix_${PACKAGE_VERSION}.dsc
      brevix_${PACKAGE_VERSION}_${ARCH}.deb)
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
    foreach(package IN LISTS packages)
      file(SHA256 ${folder}/${package} sha256)
      list(APPEND sha256_${build} "${sha256}  ${package}")
    endforeach()
    list(JOIN sha256_${build} "\n  " shown)
    message(STATUS "${folder}:\n  ${shown}")
  endforeach()
  if(NOT sha256_first STREQUAL sha256_second)
    message(FATAL_ERROR "two builds of one tree differ")
  endif()
  run(COMMAND dpkg-deb --extract ${deb} ${root})
endfunction()

# A source package in Debian's form for a game with a life of its own: the
# game's release tarball as it is, and the packaging beside it.
function(check_source_is_the_release_tarball_and_the_packaging)
  file(STRINGS ${dsc} format REGEX "^Format: ")
  if(NOT format STREQUAL "Format: 3.0 (quilt)")
    message(FATAL_ERROR "the source package's ${format}, not 3.0 (quilt)")
  endif()
  if(NOT PACKAGE_VERSION MATCHES "^${VERSION}-[0-9]+$")
    message(FATAL_ERROR "the package's version ${PACKAGE_VERSION} is not the game's ${VERSION} "
                        "and a Debian revision")
  endif()
  file(REMOVE_RECURSE ${SCRATCH}/unpacked)
  run(COMMAND dpkg-source --extract ${dsc} ${SCRATCH}/unpacked OUTPUT unpacked)
  if(unpacked MATCHES "patch")
    message(FATAL_ERROR "the source package patches the release tarball:\n${unpacked}")
  endif()
endfunction()

# A source build from a working tree that builds, fuzzing and Python have
# been through ships what a fresh tree ships: none of what they left behind
# goes into the source package, and nothing of it stops the build.
function(check_source_build_from_a_used_tree_ships_the_source_alone)
  set(used ${SCRATCH}/used)
  file(REMOVE_RECURSE ${used})
  file(MAKE_DIRECTORY ${used}/brevix)
  # The working tree: the files git knows of, as they stand.
  execute_process(COMMAND git -C ${SOURCE} ls-files --cached --others --exclude-standard
                  COMMAND tar -C ${SOURCE} --ignore-failed-read --no-recursion -T - -cf -
                  COMMAND tar -xf - -C ${used}/brevix
                  RESULTS_VARIABLE statuses ERROR_VARIABLE err)
  if(NOT statuses MATCHES "^0;0;0$")
    message(FATAL_ERROR "the working tree could not be copied (${statuses}):\n${err}")
  endif()
  foreach(left_over build/CMakeCache.txt build-fuzz/found/x crash-deadbeef
                    tools/__pycache__/m.pyc)
    file(WRITE ${used}/brevix/${left_over} "left behind\n")
  endforeach()
  file(COPY_FILE ${SCRATCH}/out/${orig} ${used}/${orig})
  execute_process(COMMAND dpkg-buildpackage -S -us -uc -d WORKING_DIRECTORY ${used}/brevix
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-buildpackage -S in a used tree failed (status ${status}):\n${out}")
  endif()
  foreach(tree out used)
    run(COMMAND tar -tJf ${SCRATCH}/${tree}/${debian_tarball} OUTPUT listing_${tree})
    file(STRINGS ${SCRATCH}/${tree}/brevix_${PACKAGE_VERSION}.dsc files REGEX "^ [0-9a-f]+ [0-9]+ ")
    list(TRANSFORM files REPLACE "^ [0-9a-f]+ [0-9]+ " "" OUTPUT_VARIABLE files_${tree})
  endforeach()
  if(NOT listing_used STREQUAL listing_out)
    message(FATAL_ERROR "from the used tree, ${debian_tarball} holds\n${listing_used}\n"
                        "not\n${listing_out}")
  endif()
  if(NOT files_used STREQUAL files_out)
    message(FATAL_ERROR "from the used tree, the source package is\n${files_used}\n"
                        "not\n${files_out}")
  endif()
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

# What the game cannot start without, and, recommended only, Qt's own
# translations: 13 MB for the words of Qt's few buttons, which stay English
# without them while the game speaks the player's language.
function(check_depends_on_what_the_game_needs)
  field(Depends depends)
  field(Recommends recommends)
  message(STATUS "Depends: ${depends}\nRecommends: ${recommends}")
  foreach(needed libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6 libc6 fonts-liberation
                 fonts-comic-neue)
    string(REPLACE "+" "\\+" pattern "${needed}")
    if(NOT depends MATCHES "(^|, )${pattern}( |,|$)")
      message(FATAL_ERROR "the package does not depend on ${needed}")
    endif()
  endforeach()
  if(depends MATCHES "qt6-translations-l10n")
    message(FATAL_ERROR "the package depends on qt6-translations-l10n, which it only recommends")
  endif()
  if(NOT recommends MATCHES "(^|, )qt6-translations-l10n( |,|$)")
    message(FATAL_ERROR "the package does not recommend qt6-translations-l10n")
  endif()
endfunction()

# The control fields, the maintainer as the changelog signs.
function(check_control_fields_are_debians)
  expect_field(Package brevix)
  expect_field(Version ${PACKAGE_VERSION})
  expect_field(Architecture ${ARCH})
  expect_field(Section games)
  expect_field(Priority optional)
  shipped_changelog(changelog)
  run(COMMAND dpkg-parsechangelog -l ${changelog} -S Maintainer OUTPUT maintainer)
  string(STRIP "${maintainer}" maintainer)
  expect_field(Maintainer "${maintainer}")
endfunction()

# The latest entry of Debian's changelog is for this version, and goes
# where a new package goes, unstable or experimental; the game's own
# changelog, its NEWS, ships beside it, its latest entry this version too.
function(check_changelog_names_this_version)
  shipped_changelog(changelog)
  run(COMMAND dpkg-parsechangelog -l ${changelog} -S Version OUTPUT logged)
  run(COMMAND dpkg-parsechangelog -l ${changelog} -S Distribution OUTPUT distribution)
  string(STRIP "${logged}" logged)
  string(STRIP "${distribution}" distribution)
  if(NOT logged STREQUAL PACKAGE_VERSION)
    message(FATAL_ERROR "the changelog's latest entry is ${logged}, the package ${PACKAGE_VERSION}")
  endif()
  if(NOT distribution MATCHES "^(unstable|experimental)$")
    message(FATAL_ERROR "the changelog's latest entry goes to ${distribution}, "
                        "not unstable or experimental")
  endif()
  run(COMMAND gzip -dc ${root}/usr/share/doc/brevix/changelog.gz OUTPUT news)
  string(REGEX MATCH "^[^\n]*" latest "${news}")
  if(NOT latest MATCHES "^Brevix ${VERSION}, ")
    message(FATAL_ERROR "the game's changelog starts '${latest}', not with Brevix ${VERSION}")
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

# The description tells a user what the game shows, as its content rating
# tells a software centre: for each theme the metainfo rates, one of the
# words that say it. A theme rated anew needs its words here.
function(check_description_says_what_the_rating_does)
  set(violence-realistic "punch|shoot|violen")
  set(drugs-narcotics "cocaine|heroin|drug")
  set(drugs-tobacco "cigarette|tobacco|smoke")
  set(language-profanity "swear|profan")
  set(language-humor "crude|joke")
  set(sex-themes "sex")
  set(sex-prostitution "sex for|prostitut")
  field(Description description)
  string(TOLOWER "${description}" description)
  file(READ ${SOURCE}/data/${APP_ID}.metainfo.xml.in metainfo)
  string(REGEX MATCHALL "<content_attribute id=\"[a-z-]+\">(mild|moderate|intense)<"
         ratings "${metainfo}")
  if(NOT ratings)
    message(FATAL_ERROR "the metainfo rates nothing")
  endif()
  foreach(rating IN LISTS ratings)
    string(REGEX REPLACE ".*id=\"([a-z-]+)\">([a-z]+)<" "\\1;\\2" rating "${rating}")
    list(GET rating 0 theme)
    list(GET rating 1 level)
    if(NOT DEFINED ${theme})
      message(FATAL_ERROR "the metainfo rates ${theme}: say here which words tell it")
    endif()
    if(NOT description MATCHES "${${theme}}")
      message(FATAL_ERROR "the metainfo rates ${theme} ${level}; the description says none of "
                          "${${theme}}:\n${description}")
    endif()
  endforeach()
endfunction()

# Exactly the files an install holds, under /usr with the game in
# /usr/games, and Debian's documents in place of the game's own, owned by
# root, with a program's mode or a data file's.
function(check_holds_exactly_the_games_files)
  brevix_installed_files(games share/games/brevix/translations ${APP_ID} "${ICON_SIZES}" "${LANGUAGES}" installed)
  list(APPEND installed share/doc/brevix/copyright share/doc/brevix/changelog.Debian.gz
       share/doc/brevix/changelog.gz share/lintian/overrides/brevix)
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

# Every lintian override, the binary package's and the source's, says why
# it is there.
function(check_lintian_overrides_say_why)
  foreach(overrides_file ${root}/usr/share/lintian/overrides/brevix
                         ${SCRATCH}/out/brevix-${VERSION}/debian/source/lintian-overrides)
    file(STRINGS ${overrides_file} overrides)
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
  endforeach()
endfunction()

# The manual page names where the package put the translations.
function(check_manual_page_names_the_translations_folder)
  brevix_check_manual_page_files(${root}/usr/share/man/man6/brevix.6.gz
                                 /usr/share/games/brevix/translations)
endfunction()

# The game's link line carries each option once: a distributor's flags and
# the game's own both ask for full RELRO, which must not go on twice.
function(check_link_line_carries_each_flag_once)
  file(STRINGS ${log} links REGEX " -o ([^ ]*/)?brevix( |$)")
  list(LENGTH links count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${count} lines of the build log link the game, not one:\n${links}")
  endif()
  string(REGEX MATCHALL "(^| )-[^ ]+" options "${links}")
  list(TRANSFORM options STRIP)
  list(REMOVE_ITEM options -o)
  set(seen)
  foreach(option IN LISTS options)
    if(option IN_LIST seen)
      message(FATAL_ERROR "the game's link line carries ${option} twice:\n${links}")
    endif()
    list(APPEND seen ${option})
  endforeach()
  foreach(hardening -Wl,-z,relro -Wl,-z,now -pie)
    if(NOT hardening IN_LIST seen)
      message(FATAL_ERROR "the game's link line lacks ${hardening}:\n${links}")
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

# Debian's own checker on the upload, source and binary packages, every
# tag shown, pedantic and experimental ones too: it has nothing to say.
function(check_passes_lintian)
  find_program(LINTIAN lintian)
  if(NOT LINTIAN)
    message("skipped: no lintian on PATH")
    return()
  endif()
  execute_process(COMMAND ${LINTIAN} --pedantic --display-info --display-experimental ${changes}
                  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
  # As root, lintian first says that it would rather not be.
  string(REGEX REPLACE "^running with root privileges is not recommended!\n" "" report
         "${report}")
  if(NOT status EQUAL 0 OR report)
    message(FATAL_ERROR "lintian (status ${status}):\n${report}")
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
