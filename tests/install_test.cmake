# Installs the build into an empty prefix as the README says, under the
# strictest umask a user may have (077), then checks what was installed and
# its modes (every directory rwxr-xr-x, every file rw-r--r--, the programs
# rwxr-xr-x), runs the installed programs, reads the installed manual pages
# with man, and runs the uninstall target, which must leave no trace of the
# prefix. With OTHER_USER, the programs are run and the pages read as that
# user too (through setpriv, as root); where that cannot be done, that part
# is reported as skipped, after the rest has passed.
#   cmake -DBUILD=DIR -DPREFIX=DIR [-DOTHER_USER=NAME] -P install_test.cmake
# Installing the component by name keeps the build's install_manifest.txt,
# which a user's own install wrote, as it was, and the test's own record
# (DEGPAD_INSTALL_RECORD) keeps that install's record.
cmake_minimum_required(VERSION 3.25)
set(ENV{DEGPAD_INSTALL_RECORD} "${PREFIX}.record")
unset(ENV{DESTDIR})
file(REMOVE_RECURSE ${PREFIX})
file(REMOVE "$ENV{DEGPAD_INSTALL_RECORD}")
execute_process(COMMAND sh -c "umask 077 && exec \"$@\"" sh
		${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} --strip --component degpad
	OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
set(want bin/degtable bin/padflip share/doc/degpad/LICENSE share/doc/degpad/README.md
	share/doc/degpad/changelog.gz share/doc/degpad/copyright share/doc/degpad/install-dirs
	share/man/man1/degtable.1.gz share/man/man1/padflip.1.gz)
if(NOT installed STREQUAL want)
	message(FATAL_ERROR "installed:\n${installed}\nwanted:\n${want}")
endif()

execute_process(COMMAND find ${PREFIX} -printf "%M %P\\n"
	OUTPUT_VARIABLE modes OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" modes "${modes}")
list(SORT modes)
set(want_modes "drwxr-xr-x ")
foreach(dir bin share share/doc share/doc/degpad share/man share/man/man1)
	list(APPEND want_modes "drwxr-xr-x ${dir}")
endforeach()
foreach(file IN LISTS installed)
	if(file MATCHES "^bin/")
		list(APPEND want_modes "-rwxr-xr-x ${file}")
	else()
		list(APPEND want_modes "-rw-r--r-- ${file}")
	endif()
endforeach()
list(SORT want_modes)
if(NOT modes STREQUAL want_modes)
	string(REPLACE ";" "\n" modes "${modes}")
	string(REPLACE ";" "\n" want_modes "${want_modes}")
	message(FATAL_ERROR "installed under umask 077, the modes are:\n${modes}\nwanted:\n${want_modes}")
endif()

function(expect_output want)
	execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out RESULT_VARIABLE rc ERROR_VARIABLE err)
	if(NOT rc EQUAL 0 OR NOT out STREQUAL want)
		message(FATAL_ERROR "${ARGN}: status ${rc}, output\n${out}\n${err}")
	endif()
endfunction()

# Runs the programs and reads the pages, each command after the words
# given in ARGN (a user to run as).
function(expect_working)
	expect_output("32\t0.000000\n122\t50.000000\n212\t100.000000\n"
		${ARGN} ${PREFIX}/bin/degtable 32 212 90)
	expect_output("0 0 0 9 8 7 6 \n" ${ARGN} ${PREFIX}/bin/padflip 5 5 5 1 2 3 4)

	foreach(name degtable padflip)
		set(page ${PREFIX}/share/man/man1/${name}.1.gz)
		string(TOUPPER "${name}" title)
		foreach(cmd "man;-l;${page}" "env;MANPATH=${PREFIX}/share/man;man;${name}")
			execute_process(COMMAND ${ARGN} ${cmd} OUTPUT_VARIABLE text RESULT_VARIABLE rc
				ERROR_VARIABLE err)
			if(NOT rc EQUAL 0 OR NOT text MATCHES "${title}\\(1\\).*SYNOPSIS.*EXAMPLES")
				message(FATAL_ERROR "${ARGN} ${cmd}: status ${rc}\n${err}\n${text}")
			endif()
		endforeach()
	endforeach()
endfunction()
expect_working()

# The other user must reach the prefix through directories that the
# install did not make: each above it must let others through.
set(skipped "")
if(OTHER_USER)
	execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
	find_program(SETPRIV setpriv)
	execute_process(COMMAND id -g ${OTHER_USER} RESULT_VARIABLE rc OUTPUT_VARIABLE gid
		OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
	if(NOT uid STREQUAL "0")
		set(skipped "not root, so cannot run as ${OTHER_USER}")
	elseif(NOT SETPRIV)
		set(skipped "no setpriv (Debian package util-linux)")
	elseif(NOT rc EQUAL 0)
		set(skipped "no user ${OTHER_USER}")
	endif()
	get_filename_component(dir ${PREFIX} DIRECTORY)
	while(skipped STREQUAL "" AND NOT dir STREQUAL "/")
		execute_process(COMMAND stat -c %A ${dir} OUTPUT_VARIABLE mode
			OUTPUT_STRIP_TRAILING_WHITESPACE)
		if(NOT mode MATCHES "[xt]$")
			set(skipped "${dir} (${mode}) does not let others through")
		endif()
		get_filename_component(dir ${dir} DIRECTORY)
	endwhile()
	if(skipped STREQUAL "")
		# Through env: setpriv may reach the program it starts before it
		# gives up root's rights.
		expect_working(${SETPRIV} --reuid=${OTHER_USER} --regid=${gid}
			--clear-groups env HOME=/nonexistent)
	endif()
endif()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target uninstall
	OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
if(EXISTS ${PREFIX})
	file(GLOB_RECURSE left LIST_DIRECTORIES true ${PREFIX}/*)
	message(FATAL_ERROR "uninstall left ${PREFIX} and:\n${left}")
endif()
if(NOT skipped STREQUAL "")
	message("SKIPPED: running as ${OTHER_USER}: ${skipped}")
endif()
