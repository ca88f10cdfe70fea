# Undoes the last install from the build directory BUILD, by its record
# (packaging/record.cmake): removes each file that the install wrote,
# by its path, where it still holds what the install wrote, and names
# each one that does not and is left; then, deepest first, each directory
# that an install from this build into the same root created and that is
# left empty. Nothing is removed by a pattern or recursively. A DESTDIR in
# the environment must name the same place as the install's, a relative
# one taken from the directory that the install ran in (this script runs
# in the build directory).
#   cmake -DBUILD=DIR -P uninstall.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/record.cmake")

degpad_record_file("${BUILD}" record)
degpad_read_record("${record}" lines)
if(NOT lines MATCHES "^${degpad_record_header}(;|$)")
	if(lines STREQUAL "")
		message(FATAL_ERROR "nothing to uninstall: ${record} records no install from this build")
	endif()
	message(FATAL_ERROR "${record} was written by an older build, and names no hashes: "
		"nothing was removed; install again, then uninstall")
endif()

set(root "")
set(destdir "")
set(from "")
set(files "")
set(dirs "")
set(kept "")
foreach(line IN LISTS lines)
	if(line MATCHES "^root (.*)$")
		set(root "${CMAKE_MATCH_1}")
	elseif(line MATCHES "^destdir (.*)$")
		degpad_decode("${CMAKE_MATCH_1}" destdir)
	elseif(line MATCHES "^from (.*)$")
		degpad_decode("${CMAKE_MATCH_1}" from)
	elseif(line MATCHES "^file ")
		list(APPEND files "${line}")
	elseif(line MATCHES "^dir ([^ ]*) ")
		# The root line comes first. Another root's directories stay in
		# the record: an install there may be made again and uninstalled.
		if(CMAKE_MATCH_1 STREQUAL root)
			list(APPEND dirs "${line}")
		else()
			list(APPEND kept "${line}")
		endif()
	endif()
endforeach()
if(root STREQUAL "")
	message(FATAL_ERROR "nothing to uninstall: the last install from this build was "
		"uninstalled already")
endif()
if(NOT "$ENV{DESTDIR}" STREQUAL "")
	get_filename_component(asked "$ENV{DESTDIR}" ABSOLUTE BASE_DIR "${from}")
	if(NOT asked STREQUAL destdir)
		set(went "DESTDIR=${destdir}")
		if(destdir STREQUAL "")
			set(went "no DESTDIR")
		endif()
		set(as "")
		if(NOT IS_ABSOLUTE "$ENV{DESTDIR}")
			set(as " (${asked}, taken from ${from}, where the install ran)")
		endif()
		message(FATAL_ERROR "the last install from this build went to ${went}, not "
			"DESTDIR=$ENV{DESTDIR}${as}: nothing was removed")
	endif()
endif()

foreach(line IN LISTS files)
	string(REGEX MATCH "^file ([0-9a-f]+) (.*)$" line "${line}")
	set(hash "${CMAKE_MATCH_1}")
	degpad_decode("${CMAKE_MATCH_2}" file)
	if(NOT EXISTS "${file}" AND NOT IS_SYMLINK "${file}")
		continue()
	endif()
	set(now "")
	if(NOT IS_DIRECTORY "${file}" AND EXISTS "${file}")
		file(SHA256 "${file}" now)
	endif()
	if(NOT now STREQUAL hash)
		message(NOTICE "Keeping ${file}: it no longer holds what the install wrote")
		continue()
	endif()
	message(STATUS "Removing ${file}")
	file(REMOVE "${file}")
	if(EXISTS "${file}")
		message(FATAL_ERROR "could not remove ${file}")
	endif()
endforeach()

# Sorted down, each directory comes before its parent, whose encoded path
# begins its own. rmdir removes a directory only while it is empty.
list(SORT dirs ORDER DESCENDING)
foreach(line IN LISTS dirs)
	string(REGEX MATCH "^dir [^ ]* (.*)$" line "${line}")
	degpad_decode("${CMAKE_MATCH_1}" dir)
	if(NOT IS_DIRECTORY "${dir}" OR IS_SYMLINK "${dir}")
		continue()
	endif()
	execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C rmdir -- "${dir}"
		RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
	if(rc EQUAL 0)
		message(STATUS "Removing ${dir}/")
	elseif(err MATCHES "Directory not empty")
		message(NOTICE "Keeping ${dir}/: it is not empty")
	else()
		message(SEND_ERROR "could not remove ${dir}/: ${err}")
	endif()
endforeach()

if(kept STREQUAL "")
	file(REMOVE "${record}")
else()
	list(PREPEND kept "${degpad_record_header}")
	list(JOIN kept "\n" text)
	file(WRITE "${record}.new" "${text}\n")
	file(RENAME "${record}.new" "${record}")
endif()
