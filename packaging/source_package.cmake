# Makes the source package NAME.tar.gz in OUT: what git tracks at COMMIT
# (HEAD where none is given), in a folder NAME, every time stamp that
# commit's, as git archive makes it, so that one commit always gives the
# same bytes. What is not committed is not in it: untracked files, and
# changes not yet committed, which this names. packaging/commit-time
# carries the commit's time inside, for the packages built from it.
#   cmake -DSOURCE=DIR -DOUT=DIR -DNAME=NAME [-DCOMMIT=COMMIT] -P source_package.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT COMMIT)
	set(COMMIT HEAD)
endif()
find_program(GIT git)
if(NOT GIT)
	message(FATAL_ERROR "no git (Debian package git): the source package is what git tracks")
endif()
execute_process(COMMAND ${GIT} -C ${SOURCE} rev-parse --verify --quiet "${COMMIT}^{commit}"
	OUTPUT_VARIABLE id OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
	message(FATAL_ERROR "${SOURCE} is not a git checkout with a commit ${COMMIT}: "
		"the source package is what git tracks at a commit")
endif()
set(package "${OUT}/${NAME}.tar.gz")
# Git settings of the packer's that would change the bytes are set here:
# modes as Debian wants them, and text as committed.
execute_process(COMMAND ${GIT} -C ${SOURCE} -c tar.umask=0022 -c core.autocrlf=false
		-c core.eol=lf archive --format=tar.gz "--prefix=${NAME}/"
		-o "${package}" ${id}
	COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Packed ${COMMIT} (${id}) into ${package}")
execute_process(COMMAND ${GIT} -C ${SOURCE} status --porcelain
	OUTPUT_VARIABLE changes RESULT_VARIABLE rc)
if(rc EQUAL 0 AND NOT changes STREQUAL "")
	message(NOTICE "Left out, not committed:\n${changes}")
endif()
