# The record of a build's last install, shared by the install script
# (packaging/install_record.cmake) and the uninstall target
# (packaging/uninstall.cmake). One line a fact, its fields apart by blanks:
#   degpad-install-record 2
#   root ROOT              where the install went: DESTDIR and prefix
#   destdir DESTDIR        DESTDIR made absolute; no line without one
#   from DIR               the directory the install ran in
#   file SHA256 PATH       a file that it wrote, and its hash then
#   dir ROOT PATH          a directory that an install from this build into
#                          ROOT created, deepest first after sorting
# Every path is absolute, DESTDIR included, and written with %, blanks,
# line ends, semicolons, brackets and backslashes as %XX: a line is then
# one element of a CMake list, and its fields never run together, whatever
# the prefix holds. The `dir` lines outlive an uninstall of another root,
# so that installing there again and uninstalling still finds them.
cmake_policy(VERSION 3.25)

set(degpad_record_header "degpad-install-record 2")

# The record of the build directory build, or the one that the
# environment's DEGPAD_INSTALL_RECORD names (the tests', which must leave
# a user's own alone).
function(degpad_record_file build out)
	if(NOT "$ENV{DEGPAD_INSTALL_RECORD}" STREQUAL "")
		set(${out} "$ENV{DEGPAD_INSTALL_RECORD}" PARENT_SCOPE)
	else()
		set(${out} "${build}/install_record.txt" PARENT_SCOPE)
	endif()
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
