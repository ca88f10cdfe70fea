# Included by the install script after the documentation, with
# degpad_docdir (below the prefix, or absolute): where the install is one
# of CPack's into its staging folder, compresses each file there larger
# than 4 KiB, as Debian's policy asks of a package's documentation, with
# gzip -9n (no name or time inside: the same bytes each time), but the
# copyright, which must stay as it is. A plain install leaves the files
# as they are, to be read where they are. It is done here, not when the
# package is made from the folder, since CPack lists the folder's files
# before that.
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/record.cmake")

degpad_landing("." degpad_root)
if(NOT degpad_root MATCHES "${degpad_cpack_staging}")
	return()
endif()
degpad_landing("${degpad_docdir}" degpad_dir)
execute_process(COMMAND find "${degpad_dir}" -maxdepth 1 -type f -size +4k ! -name "*.gz"
		! -name copyright -exec gzip -9n -- {} +
	COMMAND_ERROR_IS_FATAL ANY)
