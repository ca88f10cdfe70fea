# Included by the install script twice for each component that it
# installs, with degpad_build (the build directory) and degpad_step set:
#  - begin, before the component's first file, with degpad_dirs (the
#    directories that it writes into, one a line, below the prefix or
#    absolute): writes RECORD.new, with where the install goes, the
#    directories that earlier installs from this build created and that
#    still stand, and each of degpad_dirs, or of their parents, that does
#    not exist yet;
#  - end, after its last file, with degpad_paths (the files that it wrote,
#    the same way): adds each file's real path and hash, gives each
#    directory created the mode rwxr-xr-x, its real path and identity
#    (device, inode and birth), and makes RECORD.new the record
#    (packaging/record.cmake says what it holds); with degpad_marker (a
#    path, the same way), writes there the directories that installs of
#    any build created in this root (packaging/install_dirs.cmake).
# CPack's own installs, into its staging folders, make no record.
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/record.cmake")

degpad_record_file("${degpad_build}" degpad_record)
set(degpad_pending "${degpad_record}.new")

degpad_landing("." degpad_root)
if(degpad_root MATCHES "${degpad_cpack_staging}")
	return()
endif()

if(degpad_step STREQUAL "end")
	degpad_read_record("${degpad_pending}" degpad_lines)
	set(degpad_done "${degpad_record_header}")
	set(degpad_created "")
	foreach(degpad_line IN LISTS degpad_lines)
		if(degpad_line MATCHES "^(destdir|from|dir) ")
			list(APPEND degpad_done "${degpad_line}")
		elseif(degpad_line MATCHES "^created (.*)$")
			list(APPEND degpad_created "${CMAKE_MATCH_1}")
		endif()
	endforeach()
	degpad_real_path("${degpad_root}" degpad_real)
	degpad_encode("${degpad_real}" degpad_root_field)
	list(INSERT degpad_done 1 "root ${degpad_root_field}")
	foreach(degpad_field IN LISTS degpad_created)
		degpad_decode("${degpad_field}" degpad_dir)
		if(IS_DIRECTORY "${degpad_dir}" AND NOT IS_SYMLINK "${degpad_dir}")
			# The install made it as the umask said (mkdir's mode is
			# masked by it), and others must reach the programs and
			# pages below. A set-group-ID bit that a parent passed down
			# is the file system's choice, and stays.
			execute_process(COMMAND chmod u=rwx,go=rx -- "${degpad_dir}"
				COMMAND_ERROR_IS_FATAL ANY)
			degpad_real_path("${degpad_dir}" degpad_real)
			degpad_identity("${degpad_real}" degpad_id)
			degpad_encode("${degpad_real}" degpad_dir_field)
			list(APPEND degpad_done "dir ${degpad_root_field} ${degpad_id} ${degpad_dir_field}")
		endif()
	endforeach()
	string(REPLACE "\n" ";" degpad_paths "${degpad_paths}")
	set(degpad_files "")
	foreach(degpad_path IN LISTS degpad_paths)
		degpad_landing("${degpad_path}" degpad_file)
		degpad_real_path("${degpad_file}" degpad_file)
		degpad_encode("${degpad_file}" degpad_file)
		list(APPEND degpad_files "${degpad_file}")
	endforeach()
	if(DEFINED degpad_marker)
		degpad_landing("${degpad_marker}" degpad_marker)
		include("${CMAKE_CURRENT_LIST_DIR}/install_dirs.cmake")
	endif()
	foreach(degpad_file IN LISTS degpad_files)
		degpad_decode("${degpad_file}" degpad_path)
		file(SHA256 "${degpad_path}" degpad_hash)
		list(APPEND degpad_done "file ${degpad_hash} ${degpad_file}")
	endforeach()
	list(REMOVE_DUPLICATES degpad_done)
	degpad_write_record("${degpad_record}" "${degpad_done}")
	file(REMOVE "${degpad_pending}")
	return()
endif()

# CMake's install reads a backslash in a destination as a separator in
# some steps and not in others: it makes directories at one path and
# writes files at another, then fails, and what it wrote could never be
# uninstalled. Refused before anything is written.
string(REPLACE "\n" ";" degpad_dirs "${degpad_dirs}")
foreach(degpad_dir IN ITEMS "." ${degpad_dirs})
	degpad_landing("${degpad_dir}" degpad_path)
	string(FIND "${degpad_path}" "\\" degpad_at)
	if(NOT degpad_at EQUAL -1)
		message(FATAL_ERROR "cannot install into ${degpad_path}: CMake's install takes "
			"the backslash in it for a slash in some steps and not in others, and would "
			"write to both places; nothing was installed. Choose a prefix, DESTDIR and "
			"install directories without a backslash.")
	endif()
endforeach()

# Every file is copied, even one that CMake would leave as up to date
# (perhaps a user's, with the same time): what is left is not what this
# install wrote.
set(ENV{CMAKE_INSTALL_ALWAYS} 1)

degpad_encode("${degpad_root}" degpad_root_field)
set(degpad_lines "${degpad_record_header}" "pending ${degpad_root_field}")
if(NOT "$ENV{DESTDIR}" STREQUAL "")
	get_filename_component(degpad_destdir "$ENV{DESTDIR}" ABSOLUTE)
	degpad_encode("${degpad_destdir}" degpad_destdir)
	list(APPEND degpad_lines "destdir ${degpad_destdir}")
endif()
degpad_encode("${CMAKE_CURRENT_SOURCE_DIR}" degpad_from)
list(APPEND degpad_lines "from ${degpad_from}")

# The directories that earlier installs from this build created, into any
# root, are still theirs to remove where they stand as they were made,
# where the file system keeps times of birth (else a directory removed and
# made again cannot be told from the first); and, where an install into
# this same root did not finish, those that it was to create.
degpad_read_record("${degpad_record}" degpad_last)
if(degpad_last MATCHES "^${degpad_record_header}(;|$)")
	foreach(degpad_line IN LISTS degpad_last)
		if(degpad_line MATCHES "^dir [^ ]+ [^ ]+:[^ ]+:(0(\\.0*)?|-) ")
			continue()
		elseif(degpad_line MATCHES "^dir ")
			degpad_dir_stands("${degpad_line}" degpad_stands)
			if(degpad_stands)
				list(APPEND degpad_lines "${degpad_line}")
			endif()
		endif()
	endforeach()
endif()
degpad_read_record("${degpad_pending}" degpad_unfinished)
list(LENGTH degpad_unfinished degpad_n)
if(degpad_n GREATER 1)
	list(SUBLIST degpad_unfinished 0 2 degpad_start)
	if(degpad_start STREQUAL "${degpad_record_header};pending ${degpad_root_field}")
		list(FILTER degpad_unfinished INCLUDE REGEX "^created ")
		list(APPEND degpad_lines ${degpad_unfinished})
	endif()
endif()

# Then those that this one will create: each of its directories that is
# not there yet, and its parents up to the first that is, but for the
# "." and ".." of the path as given.
foreach(degpad_dir IN LISTS degpad_dirs)
	degpad_landing("${degpad_dir}" degpad_path)
	while(TRUE)
		degpad_identity("${degpad_path}" degpad_there)
		if(NOT degpad_there STREQUAL "")
			break()
		endif()
		get_filename_component(degpad_name "${degpad_path}" NAME)
		if(NOT degpad_name STREQUAL "." AND NOT degpad_name STREQUAL "..")
			degpad_encode("${degpad_path}" degpad_field)
			list(APPEND degpad_lines "created ${degpad_field}")
		endif()
		get_filename_component(degpad_path "${degpad_path}" DIRECTORY)
	endwhile()
endforeach()
list(REMOVE_DUPLICATES degpad_lines)
degpad_write_record("${degpad_pending}" "${degpad_lines}")
