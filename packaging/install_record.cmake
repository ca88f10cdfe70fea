# Included by the install script, with degpad_build (the build directory)
# and degpad_step set:
#  - begin, before the first file, with degpad_dirs (the install's
#    directories): writes where this install goes, its DESTDIR made
#    absolute, its prefix, and each directory that it is about to create;
#  - end, after the last file: that becomes the record of the install,
#    install_record[_COMPONENT].txt beside the install_manifest of the same
#    suffix, which packaging/uninstall.cmake reads.
# A failed install so leaves the last one's manifest and record as they
# were. CMake writes the manifest's paths without DESTDIR; the record's
# created directories are as on disk, DESTDIR and all.
set(degpad_record "${degpad_build}/install_record.txt")
if(CMAKE_INSTALL_COMPONENT)
	set(degpad_record "${degpad_build}/install_record_${CMAKE_INSTALL_COMPONENT}.txt")
endif()
set(degpad_pending "${degpad_record}.new")

if(degpad_step STREQUAL "end")
	file(RENAME "${degpad_pending}" "${degpad_record}")
	return()
endif()

# A relative DESTDIR is taken from the working directory, as file(INSTALL)
# takes it.
set(degpad_destdir "")
if(NOT "$ENV{DESTDIR}" STREQUAL "")
	get_filename_component(degpad_destdir "$ENV{DESTDIR}" ABSOLUTE)
	string(REGEX REPLACE "/+$" "" degpad_destdir "${degpad_destdir}")
endif()
set(degpad_where "destdir=${degpad_destdir}\nprefix=${CMAKE_INSTALL_PREFIX}\n")
file(WRITE "${degpad_pending}" "${degpad_where}")

# Installing again into the same place keeps the directories that the
# first install there created: they are still this install's to remove.
if(EXISTS "${degpad_record}")
	file(READ "${degpad_record}" degpad_last)
	string(FIND "${degpad_last}" "${degpad_where}" degpad_at)
	if(degpad_at EQUAL 0)
		file(STRINGS "${degpad_record}" degpad_created REGEX "^created=")
		foreach(degpad_line IN LISTS degpad_created)
			file(APPEND "${degpad_pending}" "${degpad_line}\n")
		endforeach()
	endif()
endif()

foreach(degpad_dir IN LISTS degpad_dirs)
	if(NOT IS_ABSOLUTE "${degpad_dir}")
		set(degpad_dir "${CMAKE_INSTALL_PREFIX}/${degpad_dir}")
	endif()
	set(degpad_path "${degpad_destdir}${degpad_dir}")
	while(NOT EXISTS "${degpad_path}" AND NOT degpad_path STREQUAL "")
		file(APPEND "${degpad_pending}" "created=${degpad_path}\n")
		get_filename_component(degpad_path "${degpad_path}" DIRECTORY)
	endwhile()
endforeach()
