# Read by cpack for each package it makes.

if(CPACK_SOURCE_PACKAGE_FILE_NAME AND CPACK_PACKAGE_FILE_NAME STREQUAL CPACK_SOURCE_PACKAGE_FILE_NAME)
	# The source package: what git tracks, and nothing else (no build
	# trees, no editor files). Outside a checkout, all but build/.
	set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "^${CPACK_DEGPAD_SOURCE_DIR}/build/")
	execute_process(COMMAND git -C ${CPACK_DEGPAD_SOURCE_DIR} ls-files --others --directory -z
		OUTPUT_VARIABLE untracked RESULT_VARIABLE rc ERROR_QUIET)
	if(rc EQUAL 0)
		string(REPLACE "\\0" ";" untracked "${untracked}")
		foreach(path IN LISTS untracked)
			if(path STREQUAL "")
				continue()
			endif()
			string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" path "${path}")
			list(APPEND CPACK_SOURCE_IGNORE_FILES "^${CPACK_DEGPAD_SOURCE_DIR}/${path}")
		endforeach()
	endif()
	set(CPACK_IGNORE_FILES ${CPACK_SOURCE_IGNORE_FILES})
elseif(CPACK_GENERATOR STREQUAL "DEB")
	# The .deb alone carries the lintian overrides, and the control file of
	# a static build names the static libraries in the binaries
	# (packaging/deb-fields.cmake).
	set(CPACK_COMPONENTS_ALL degpad lintian)
	if(CPACK_DEGPAD_STATIC)
		set(CPACK_POST_BUILD_SCRIPTS ${CPACK_DEGPAD_SOURCE_DIR}/packaging/deb-fields.cmake)
	endif()
else()
	# The tarball unpacks into a folder of its own name.
	set(CPACK_COMPONENTS_ALL degpad)
	set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
endif()

# Reproducible packages: every time stamp in them is the last commit's,
# unless SOURCE_DATE_EPOCH already says otherwise.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
	execute_process(COMMAND git -C ${CPACK_DEGPAD_SOURCE_DIR} log -1 --format=%ct
		OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc
		ERROR_QUIET)
	if(rc EQUAL 0 AND epoch MATCHES "^[0-9]+$")
		set(ENV{SOURCE_DATE_EPOCH} ${epoch})
	else()
		message(WARNING "no git history: the packages carry the time of packing")
	endif()
endif()
