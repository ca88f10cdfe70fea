# The record of a build's last install, shared by the install script
# (packaging/install_record.cmake) and the uninstall target
# (packaging/uninstall.cmake). One line a fact, its fields apart by blanks:
#   degpad-install-record 3
#   root ROOT              where the install went, DESTDIR and prefix
#   destdir DESTDIR        DESTDIR made absolute; no line without one
#   from DIR               the directory that the install ran in
#   file SHA256 PATH       a file that it wrote, and its hash then
#   dir ROOT ID PATH       a directory that an install from this build into
#                          ROOT created, with its device, inode and time of
#                          birth then (degpad_identity)
# Every path is absolute and real (no link, "." or ".." in it), DESTDIR
# included, and written with %, blanks, line ends, semicolons, brackets
# and backslashes as %XX: a line is then one element of a CMake list, and
# its fields never run together, whatever the prefix holds. The `dir`
# lines outlive an uninstall of another root, so that installing there
# again and uninstalling still finds them.
#
# While an install runs, its record is RECORD.new, which names the
# directories that it may create (`created PATH`, as the install spells
# them) in place of `dir` lines, and no files; the install's end makes it
# RECORD. One that is left means that the last install did not finish.
cmake_policy(VERSION 3.25)

set(degpad_record_header "degpad-install-record 3")

# Where path (below the prefix, or absolute) lands, spelled as
# file(INSTALL) spells it: a relative prefix taken from the working
# directory, DESTDIR put before it, and a relative DESTDIR taken from the
# working directory too. No "." or ".." is taken out, since the system
# resolves them, through whatever links they pass.
function(degpad_landing path out)
	if(NOT IS_ABSOLUTE "${path}")
		set(path "${CMAKE_INSTALL_PREFIX}/${path}")
	endif()
	if(NOT IS_ABSOLUTE "${path}")
		set(path "${CMAKE_CURRENT_SOURCE_DIR}/${path}")
	endif()
	set(path "$ENV{DESTDIR}${path}")
	if(NOT IS_ABSOLUTE "${path}")
		set(path "${CMAKE_CURRENT_SOURCE_DIR}/${path}")
	endif()
	set(${out} "${path}" PARENT_SCOPE)
endfunction()

# What a root is, spelled as degpad_landing spells it, where it is one of
# CPack's staging folders, into which it installs as it packs.
set(degpad_cpack_staging "/_CPack_Packages/[^/]+/[^/]+/degpad-[^/]*(/|$)")

# The record of the build directory build, or the one that the
# environment's DEGPAD_INSTALL_RECORD names (the tests', which must leave
# a user's own alone), which must be absolute: the install and the
# uninstall target run in different directories.
function(degpad_record_file build out)
	set(file "${build}/install_record.txt")
	if(NOT "$ENV{DEGPAD_INSTALL_RECORD}" STREQUAL "")
		set(file "$ENV{DEGPAD_INSTALL_RECORD}")
		if(NOT IS_ABSOLUTE "${file}")
			message(FATAL_ERROR "DEGPAD_INSTALL_RECORD=${file} is not an absolute path")
		endif()
	endif()
	set(${out} "${file}" PARENT_SCOPE)
endfunction()

# "%" first on the way in and last on the way out: every other "%" of an
# encoded text then starts one of the escapes. The characters are written
# out, not looped over, since a list cannot hold ";" or brackets.
function(degpad_encode text out)
	string(REPLACE "%" "%25" text "${text}")
	string(REPLACE "\\" "%5C" text "${text}")
	string(REPLACE ";" "%3B" text "${text}")
	string(REPLACE "[" "%5B" text "${text}")
	string(REPLACE "]" "%5D" text "${text}")
	string(REPLACE " " "%20" text "${text}")
	string(REPLACE "\t" "%09" text "${text}")
	string(REPLACE "\n" "%0A" text "${text}")
	string(REPLACE "\r" "%0D" text "${text}")
	set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(degpad_decode text out)
	string(REPLACE "%0D" "\r" text "${text}")
	string(REPLACE "%0A" "\n" text "${text}")
	string(REPLACE "%09" "\t" text "${text}")
	string(REPLACE "%20" " " text "${text}")
	string(REPLACE "%5D" "]" text "${text}")
	string(REPLACE "%5B" "[" text "${text}")
	string(REPLACE "%3B" ";" text "${text}")
	string(REPLACE "%5C" "\\" text "${text}")
	string(REPLACE "%25" "%" text "${text}")
	set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The lines of the record file as a list (empty where there is none). Its
# lines hold no semicolon, bracket or backslash, so each is one element.
function(degpad_read_record file out)
	set(lines "")
	if(EXISTS "${file}")
		file(READ "${file}" text)
		string(REGEX REPLACE "\n$" "" text "${text}")
		string(REPLACE "\n" ";" lines "${text}")
	endif()
	set(${out} "${lines}" PARENT_SCOPE)
endfunction()

function(degpad_write_record file lines)
	list(JOIN lines "\n" text)
	file(WRITE "${file}.tmp" "${text}\n")
	file(RENAME "${file}.tmp" "${file}")
endfunction()

# The output of a command of the system run on path (its last argument,
# kept apart: a list would split a path at its semicolons), in the C
# locale, since it is read: stat's text and decimal point, realpath's
# messages. "" where it fails.
function(degpad_run_on path out)
	execute_process(COMMAND env LC_ALL=C ${ARGN} -- "${path}" OUTPUT_VARIABLE text
		OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc ERROR_QUIET)
	if(NOT rc EQUAL 0)
		set(text "")
	endif()
	set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The real path of path as the system resolves it, links and then "..";
# "" where it is gone. (file(REAL_PATH) takes ".." off as text first.)
function(degpad_real_path path out)
	degpad_run_on("${path}" real realpath -e)
	set(${out} "${real}" PARENT_SCOPE)
endfunction()

# "DEV:INODE:BIRTH" of path, not following a link there, or "" where
# nothing is there (CMake's EXISTS says no too where path cannot be read).
# A directory removed and made again may get its inode back, but not its
# time of birth; where the file system keeps none, BIRTH is 0.
function(degpad_identity path out)
	degpad_run_on("${path}" id stat -c %d:%i:%.9W)
	set(${out} "${id}" PARENT_SCOPE)
endfunction()

# Whether the `dir` line is still the directory that it names: there, the
# same identity, reached by no link.
function(degpad_dir_stands line out)
	set(stands FALSE)
	if(line MATCHES "^dir [^ ]+ ([^ ]+) ([^ ]+)$")
		set(id "${CMAKE_MATCH_1}")
		degpad_decode("${CMAKE_MATCH_2}" dir)
		if(IS_DIRECTORY "${dir}" AND NOT IS_SYMLINK "${dir}")
			degpad_real_path("${dir}" real)
			degpad_identity("${dir}" now)
			if(real STREQUAL dir AND now STREQUAL id)
				set(stands TRUE)
			endif()
		endif()
	endif()
	set(${out} ${stands} PARENT_SCOPE)
endfunction()
