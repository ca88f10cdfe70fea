# Undoes the last install from the build directory BUILD, by its record
# (packaging/record.cmake): removes each file that the install wrote, by
# its path, where it is still a regular file there, reached by no link,
# that holds what the install wrote, and names each one that is not and
# is left; then, deepest first, each directory that an install from this
# build into the same root created, where it still stands as it was made
# and is left empty (rmdir). Nothing is removed by a pattern or
# recursively. A DESTDIR in the environment must name the same place as
# the install's, a relative one taken from the directory that the install
# ran in (this script runs in the build directory). Where anything cannot
# be removed, the record stays as it was, and running this again goes on.
#   cmake -DBUILD=DIR -P uninstall.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/record.cmake")

degpad_record_file("${BUILD}" record)
if(EXISTS "${record}.new")
	degpad_read_record("${record}.new" lines)
	list(FILTER lines INCLUDE REGEX "^pending ")
	string(REGEX REPLACE "^pending " "" where "${lines}")
	degpad_decode("${where}" where)
	message(FATAL_ERROR "the last install from this build, into ${where}, did not finish: "
		"nothing was removed; install again, then uninstall")
endif()
degpad_read_record("${record}" lines)
if(NOT lines MATCHES "^${degpad_record_header}(;|$)")
	if(lines STREQUAL "")
		message(FATAL_ERROR "nothing to uninstall: ${record} records no install from this build")
	endif()
	message(FATAL_ERROR "${record} was written by an older build of degpad: nothing was "
		"removed; install again, then uninstall")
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
	# The same place, however the two are spelled: links resolved.
	get_filename_component(asked "$ENV{DESTDIR}" ABSOLUTE BASE_DIR "${from}")
	degpad_run_on("${asked}" asked_real realpath -m)
	degpad_run_on("${destdir}" destdir_real realpath -m)
	if(destdir STREQUAL "" OR NOT asked_real STREQUAL destdir_real)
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

set(failed FALSE)
foreach(line IN LISTS files)
	string(REGEX MATCH "^file ([0-9a-f]+) (.*)$" line "${line}")
	set(hash "${CMAKE_MATCH_1}")
	degpad_decode("${CMAKE_MATCH_2}" file)
	# A link, a directory or a device or pipe in the file's place, or a
	# link on the way to it, is not what the install wrote; only then is
	# the file read, for its hash.
	degpad_run_on("${file}" type stat -c %F)
	if(type STREQUAL "")
		continue()
	endif()
	set(why "")
	if(NOT type MATCHES "^regular (empty )?file$")
		set(why "it is now a ${type}")
	else()
		degpad_real_path("${file}" real)
		if(NOT real STREQUAL file)
			set(why "a link on its way leads to ${real}")
		elseif(NOT EXISTS "${file}")
			set(why "it cannot be read")
			set(failed TRUE)
		else()
			file(SHA256 "${file}" now)
			if(NOT now STREQUAL hash)
				set(why "it no longer holds what the install wrote")
			endif()
		endif()
	endif()
	if(NOT why STREQUAL "")
		message(NOTICE "Keeping ${file}: ${why}")
		continue()
	endif()
	message(STATUS "Removing ${file}")
	file(REMOVE "${file}")
	degpad_identity("${file}" there)
	if(NOT there STREQUAL "")
		message(NOTICE "could not remove ${file}")
		set(failed TRUE)
	endif()
endforeach()

# Sorted down by path, each directory comes before its parent, whose
# encoded path begins its own. rmdir removes a directory only while it is
# empty.
list(TRANSFORM dirs REPLACE "^dir ([^ ]+) ([^ ]+) (.*)$" "\\3 \\1 \\2")
list(SORT dirs ORDER DESCENDING)
foreach(entry IN LISTS dirs)
	string(REGEX MATCH "^([^ ]+) ([^ ]+) ([^ ]+)$" entry "${entry}")
	set(line "dir ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_1}")
	degpad_decode("${CMAKE_MATCH_1}" dir)
	degpad_identity("${dir}" there)
	if(there STREQUAL "")
		continue()
	endif()
	degpad_dir_stands("${line}" stands)
	if(NOT stands)
		message(NOTICE "Keeping ${dir}: it is not the directory that the install created")
		continue()
	endif()
	execute_process(COMMAND env LC_ALL=C rmdir -- "${dir}"
		RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
	if(rc EQUAL 0)
		message(STATUS "Removing ${dir}/")
	elseif(err MATCHES "Directory not empty")
		# Still this build's: an install there again may leave it empty.
		message(NOTICE "Keeping ${dir}/: it is not empty")
		list(APPEND kept "${line}")
	else()
		message(NOTICE "could not remove ${dir}/: ${err}")
		set(failed TRUE)
	endif()
endforeach()

if(failed)
	message(FATAL_ERROR "the uninstall did not finish: its record stays, so that running it "
		"again goes on")
endif()
if(kept STREQUAL "")
	file(REMOVE "${record}")
else()
	degpad_write_record("${record}" "${degpad_record_header};${kept}")
endif()
