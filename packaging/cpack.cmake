# Read by cpack for each package it makes.

if(CPACK_SOURCE_PACKAGE_FILE_NAME AND CPACK_PACKAGE_FILE_NAME STREQUAL CPACK_SOURCE_PACKAGE_FILE_NAME)
	# CPack would pack the working tree, edits and untracked files too.
	message(FATAL_ERROR "the source package is what git tracks at a commit, made by the "
		"source_package target: cmake --build <build> --target source_package")
elseif(CPACK_GENERATOR STREQUAL "DEB")
	# The .deb alone carries the lintian overrides.
	set(CPACK_COMPONENTS_ALL degpad lintian)
else()
	# The tarball unpacks into a folder of its own name.
	set(CPACK_COMPONENTS_ALL degpad)
	set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
endif()
# Each package is repacked, the .deb's control file naming the static
# libraries of a static build (packaging/repack.cmake).
set(CPACK_POST_BUILD_SCRIPTS ${CPACK_DEGPAD_SOURCE_DIR}/packaging/repack.cmake)

# Reproducible packages: every time stamp in them is that of the commit
# they are built from, unless SOURCE_DATE_EPOCH already says otherwise. A
# tree unpacked from the source package has no history, and there
# packaging/commit-time holds its commit's time (git archive writes it); in
# a checkout it holds no number, and git says, whoever owns the checkout
# (git log reads no more than the commit).
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
	file(STRINGS ${CPACK_DEGPAD_SOURCE_DIR}/packaging/commit-time epoch LIMIT_COUNT 1)
	set(said "")
	if(NOT epoch MATCHES "^[0-9]+$")
		execute_process(COMMAND git -c safe.directory=* -C ${CPACK_DEGPAD_SOURCE_DIR}
				log -1 --format=%ct
			OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_VARIABLE said)
	endif()
	if(epoch MATCHES "^[0-9]+$")
		set(ENV{SOURCE_DATE_EPOCH} ${epoch})
	else()
		message(WARNING "no git history (${said}): the packages carry the time of packing")
	endif()
endif()
