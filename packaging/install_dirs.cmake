# Included by the end of an install's record (packaging/install_record.cmake)
# with degpad_marker, where the install lands its list of directories:
# passes the directories that installs of degpad created in this root from
# one build to another. Another build's install into the same root finds
# them there, still standing as they were made, and makes them its own to
# remove, so that whichever build's uninstall comes last leaves none of
# them, once empty; the build whose uninstall comes first leaves them to
# it, holding the other's files. The list is itself a file of the install,
# removed with the others. Only a directory on the way to a file of this
# install is taken from it: nothing that the list names elsewhere.
#   degpad_done         the record's lines so far (degpad_root_field's
#                       `dir` lines among them); gets the lines taken
#   degpad_files        the install's files, real and encoded; gets the list
cmake_policy(VERSION 3.25)

set(degpad_taken "")
degpad_run_on("${degpad_marker}" degpad_type stat -c %F)
if(degpad_type MATCHES "^regular (empty )?file$" AND NOT IS_SYMLINK "${degpad_marker}")
	file(STRINGS "${degpad_marker}" degpad_marked REGEX "^dir [^ ]+ [^ ]+$")
	foreach(degpad_line IN LISTS degpad_marked)
		# Where the file system keeps no time of birth, a directory made
		# again cannot be told from the one that was made then.
		if(degpad_line MATCHES "^dir [^ ]+:[^ ]+:(0(\\.0*)?|-) ")
			continue()
		endif()
		string(REGEX REPLACE "^dir " "dir ${degpad_root_field} " degpad_line "${degpad_line}")
		degpad_dir_stands("${degpad_line}" degpad_stands)
		if(NOT degpad_stands)
			continue()
		endif()
		string(REGEX REPLACE "^.* " "" degpad_dir "${degpad_line}")
		foreach(degpad_file IN LISTS degpad_files)
			string(FIND "${degpad_file}" "${degpad_dir}/" degpad_at)
			if(degpad_at EQUAL 0)
				list(APPEND degpad_done "${degpad_line}")
				break()
			endif()
		endforeach()
	endforeach()
endif()

set(degpad_lines "")
foreach(degpad_line IN LISTS degpad_done)
	if(degpad_line MATCHES "^dir ([^ ]+) ([^ ]+ [^ ]+)$" AND CMAKE_MATCH_1 STREQUAL degpad_root_field)
		list(APPEND degpad_lines "dir ${CMAKE_MATCH_2}")
	endif()
endforeach()
list(REMOVE_DUPLICATES degpad_lines)
list(SORT degpad_lines)
list(JOIN degpad_lines "\n" degpad_text)
file(WRITE "${degpad_marker}" "\
# The directories that installs of degpad created here, each with its
# device, inode and time of birth then: the uninstall of the build that
# installed last removes them, once empty.
${degpad_text}
")
file(CHMOD "${degpad_marker}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
degpad_real_path("${degpad_marker}" degpad_file)
degpad_encode("${degpad_file}" degpad_file)
list(APPEND degpad_files "${degpad_file}")
