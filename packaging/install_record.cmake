# Included by the install script twice, with degpad_build (the build
# directory) and degpad_step set:
#  - begin, before the first file, with degpad_dirs (the directories that
#    the install writes into, one a line, below the prefix or absolute):
#    notes where the install goes and each of them, or of their parents,
#    that it is about to create;
#  - end, after the last file, with degpad_paths (the files that it wrote,
#    one a line, the same way): adds each file's hash, and the note becomes
#    the record that packaging/uninstall.cmake reads (packaging/record.cmake
#    says what it holds).
# A failed install so leaves the last one's record as it was. CPack's own
# installs, into a folder _CPack_Packages wherever cpack -B puts it, make
# no record.
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/record.cmake")

degpad_record_file("${degpad_build}" degpad_record)
set(degpad_pending "${degpad_record}.new")

# Where path (below the prefix, or absolute) lands, as file(INSTALL) puts
# it: the prefix made absolute from the working directory, DESTDIR put
# before it, and that made absolute from the working directory too.
function(degpad_landing path out)
	if(NOT IS_ABSOLUTE "${path}")
		set(path "${CMAKE_INSTALL_PREFIX}/${path}")
	endif()
	get_filename_component(path "${path}" ABSOLUTE)
	get_filename_component(path "$ENV{DESTDIR}${path}" ABSOLUTE)
	set(${out} "${path}" PARENT_SCOPE)
endfunction()

degpad_landing("." degpad_root)
string(FIND "${degpad_root}/" "/_CPack_Packages/" degpad_at)
if(degpad_at GREATER_EQUAL 0)
	return()
endif()

if(degpad_step STREQUAL "end")
	degpad_read_record("${degpad_pending}" degpad_lines)
	string(REPLACE "\n" ";" degpad_paths "${degpad_paths}")
	foreach(degpad_path IN LISTS degpad_paths)
		degpad_landing("${degpad_path}" degpad_file)
		file(SHA256 "${degpad_file}" degpad_hash)
		degpad_encode("${degpad_file}" degpad_file)
		list(APPEND degpad_lines "file ${degpad_hash} ${degpad_file}")
	endforeach()
	list(JOIN degpad_lines "\n" degpad_text)
	file(WRITE "${degpad_pending}" "${degpad_text}\n")
	file(RENAME "${degpad_pending}" "${degpad_record}")
	return()
endif()

degpad_encode("${degpad_root}" degpad_root_field)
set(degpad_lines "${degpad_record_header}" "root ${degpad_root_field}")
if(NOT "$ENV{DESTDIR}" STREQUAL "")
	get_filename_component(degpad_destdir "$ENV{DESTDIR}" ABSOLUTE)
	degpad_encode("${degpad_destdir}" degpad_destdir)
	list(APPEND degpad_lines "destdir ${degpad_destdir}")
endif()
degpad_encode("${CMAKE_CURRENT_SOURCE_DIR}" degpad_from)
list(APPEND degpad_lines "from ${degpad_from}")

# The directories that earlier installs from this build created, into any
# root, are still theirs to remove; then those that this one will create.
degpad_read_record("${degpad_record}" degpad_last)
if(degpad_last MATCHES "^${degpad_record_header}(;|$)")
	list(FILTER degpad_last INCLUDE REGEX "^dir ")
	list(APPEND degpad_lines ${degpad_last})
endif()
string(REPLACE "\n" ";" degpad_dirs "${degpad_dirs}")
foreach(degpad_dir IN LISTS degpad_dirs)
	degpad_landing("${degpad_dir}" degpad_path)
	while(NOT EXISTS "${degpad_path}" AND NOT IS_SYMLINK "${degpad_path}")
		degpad_encode("${degpad_path}" degpad_field)
		list(APPEND degpad_lines "dir ${degpad_root_field} ${degpad_field}")
		get_filename_component(degpad_path "${degpad_path}" DIRECTORY)
	endwhile()
endforeach()
list(REMOVE_DUPLICATES degpad_lines)
list(JOIN degpad_lines "\n" degpad_text)
file(WRITE "${degpad_pending}" "${degpad_text}\n")
