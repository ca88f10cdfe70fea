# Run by cpack after its install into the staging directory, before it
# packs: every directory rwxr-xr-x and every file rw-r--r--, or rwxr-xr-x
# where the install made it executable, as Debian wants them. CMake's
# install makes the parents of what it installs as the umask says, and a
# set-group-ID directory above passes its bit down, so the packages would
# otherwise depend on the packer's; chmod keeps a directory's set-ID bits
# unless told to clear them.
cmake_policy(VERSION 3.25)
execute_process(COMMAND chmod -R a-st,u=rwX,go=rX -- "${CPACK_TEMPORARY_DIRECTORY}"
	COMMAND_ERROR_IS_FATAL ANY)
