# Read by cpack for each package it makes.

# The .deb alone carries the lintian override; the tarball unpacks into a
# folder of its own name.
if(CPACK_GENERATOR STREQUAL "DEB")
	set(CPACK_COMPONENTS_ALL degpad lintian)
else()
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
