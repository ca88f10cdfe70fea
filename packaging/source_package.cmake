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
# Nothing of the packer's git settings, attributes or templates may change
# the bytes: no global, system or environment settings, and the archive
# made from a bare copy of the repository, without its info/ (where local
# attributes are), with the modes that Debian wants. The checkout may be
# another user's.
set(ENV{GIT_CONFIG_GLOBAL} /dev/null)
set(ENV{GIT_CONFIG_NOSYSTEM} 1)
set(ENV{GIT_ATTR_NOSYSTEM} 1)
unset(ENV{GIT_CONFIG_PARAMETERS})
unset(ENV{GIT_CONFIG_COUNT})
unset(ENV{GIT_TEMPLATE_DIR})
set(GIT ${GIT} -c safe.directory=*)
# git archive writes from the bare copy's directory: OUT as given is
# taken from this one.
get_filename_component(OUT "${OUT}" ABSOLUTE)
execute_process(COMMAND ${GIT} -C ${SOURCE} rev-parse --git-dir
	RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 0)
	message(FATAL_ERROR "${SOURCE} is not a git checkout: the source package is what git "
		"tracks at a commit")
endif()
execute_process(COMMAND ${GIT} -C ${SOURCE} rev-parse --verify --quiet "${COMMIT}^{commit}"
	OUTPUT_VARIABLE id OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
	message(FATAL_ERROR "${SOURCE} has no commit ${COMMIT}: name one as git does, by its "
		"hash, a branch, a tag (git tag lists them) or HEAD~N")
endif()
set(package "${OUT}/${NAME}.tar.gz")
set(copy "${OUT}/${NAME}.git")
file(REMOVE_RECURSE "${copy}")
execute_process(COMMAND ${GIT} clone -q --bare --no-hardlinks --template= ${SOURCE} "${copy}"
	COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${copy}/info")
execute_process(COMMAND ${GIT} -C "${copy}" -c tar.umask=0022 archive --format=tar.gz
		"--prefix=${NAME}/" -o "${package}" ${id}
	COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${copy}")
message(STATUS "Packed ${COMMIT} (${id}) into ${package}")
execute_process(COMMAND ${GIT} -C ${SOURCE} status --porcelain
	OUTPUT_VARIABLE changes RESULT_VARIABLE rc)
if(rc EQUAL 0 AND NOT changes STREQUAL "")
	message(NOTICE "Left out, not committed:\n${changes}")
endif()
