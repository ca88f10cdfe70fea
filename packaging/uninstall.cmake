# Removes what the last install from this build put there: every file that
# it listed in MANIFEST, under the DESTDIR that it recorded beside it
# (install_record*.txt of the same suffix, packaging/install_record.cmake),
# then each directory that it created and that is left empty, deepest
# first. A DESTDIR in the environment must name the same place, since the
# files of any other install are not in the manifest. Paths may hold
# blanks, but no newline or semicolon.
#   cmake -DMANIFEST=.../install_manifest[_COMPONENT].txt -P uninstall.cmake
if(NOT EXISTS "${MANIFEST}")
	message(FATAL_ERROR "no ${MANIFEST}: nothing was installed from this build")
endif()
string(REGEX REPLACE "install_manifest([^/]*)$" "install_record\\1" RECORD "${MANIFEST}")
if(NOT EXISTS "${RECORD}")
	message(FATAL_ERROR "no ${RECORD}: where the last install went is unknown, so nothing "
		"was removed; install again, then uninstall")
endif()
file(STRINGS "${RECORD}" record)
set(destdir "")
set(dirs "")
foreach(line IN LISTS record)
	if(line MATCHES "^destdir=(.*)$")
		set(destdir "${CMAKE_MATCH_1}")
	elseif(line MATCHES "^created=(.*)$")
		list(APPEND dirs "${CMAKE_MATCH_1}")
	endif()
endforeach()

if(NOT "$ENV{DESTDIR}" STREQUAL "")
	get_filename_component(asked "$ENV{DESTDIR}" ABSOLUTE)
	string(REGEX REPLACE "/+$" "" asked "${asked}")
	if(NOT asked STREQUAL destdir)
		set(went "DESTDIR=${destdir}")
		if(destdir STREQUAL "")
			set(went "no DESTDIR")
		endif()
		message(FATAL_ERROR "the last install from this build went to ${went}, "
			"not DESTDIR=$ENV{DESTDIR}: nothing was removed")
	endif()
endif()

file(STRINGS "${MANIFEST}" files)
foreach(file IN LISTS files)
	set(file "${destdir}${file}")
	if(EXISTS "${file}" OR IS_SYMLINK "${file}")
		message(STATUS "Removing ${file}")
		file(REMOVE "${file}")
		if(EXISTS "${file}")
			message(FATAL_ERROR "could not remove ${file}")
		endif()
	endif()
endforeach()
file(REMOVE "${MANIFEST}")

# Deepest first: a longer path is never the parent of a shorter one.
list(REMOVE_DUPLICATES dirs)
set(keyed "")
foreach(dir IN LISTS dirs)
	string(LENGTH "${dir}" n)
	math(EXPR key "100000 - ${n}")
	list(APPEND keyed "${key}|${dir}")
endforeach()
list(SORT keyed COMPARE NATURAL)
foreach(entry IN LISTS keyed)
	string(REGEX REPLACE "^[0-9]+\\|" "" dir "${entry}")
	file(GLOB left LIST_DIRECTORIES true "${dir}/*" "${dir}/.*")
	if(IS_DIRECTORY "${dir}" AND left STREQUAL "")
		message(STATUS "Removing ${dir}/")
		file(REMOVE_RECURSE "${dir}")
	endif()
endforeach()
file(REMOVE "${RECORD}")
