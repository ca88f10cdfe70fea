# Installs the build into an empty prefix as the README says, then checks
# what was installed, runs the installed programs, reads the installed
# manual pages with man, and runs the uninstall target, which must leave no
# trace of the prefix.
#   cmake -DBUILD=DIR -DPREFIX=DIR -P install_test.cmake
# Installing the component by name keeps the build's install_manifest.txt,
# which a user's own install wrote, as it was, and the test's own record
# (DEGPAD_INSTALL_RECORD) keeps that install's record.
cmake_minimum_required(VERSION 3.25)
set(ENV{DEGPAD_INSTALL_RECORD} "${PREFIX}.record")
unset(ENV{DESTDIR})
file(REMOVE_RECURSE ${PREFIX})
file(REMOVE "$ENV{DEGPAD_INSTALL_RECORD}")
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} --strip
	--component degpad OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
set(want bin/degtable bin/padflip share/doc/degpad/LICENSE share/doc/degpad/README.md
	share/doc/degpad/changelog.gz share/doc/degpad/copyright share/man/man1/degtable.1.gz share/man/man1/padflip.1.gz)
if(NOT installed STREQUAL want)
	message(FATAL_ERROR "installed:\n${installed}\nwanted:\n${want}")
endif()

function(expect_output want)
	execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
	if(NOT rc EQUAL 0 OR NOT out STREQUAL want)
		message(FATAL_ERROR "${ARGN}: status ${rc}, output\n${out}")
	endif()
endfunction()

expect_output("32\t0.000000\n122\t50.000000\n212\t100.000000\n"
	${PREFIX}/bin/degtable 32 212 90)
expect_output("0 0 0 9 8 7 6 \n" ${PREFIX}/bin/padflip 5 5 5 1 2 3 4)

foreach(name degtable padflip)
	set(page ${PREFIX}/share/man/man1/${name}.1.gz)
	string(TOUPPER "${name}" title)
	foreach(cmd "man;-l;${page}" "env;MANPATH=${PREFIX}/share/man;man;${name}")
		execute_process(COMMAND ${cmd} OUTPUT_VARIABLE text RESULT_VARIABLE rc
			ERROR_VARIABLE err)
		if(NOT rc EQUAL 0 OR NOT text MATCHES "${title}\\(1\\).*SYNOPSIS.*EXAMPLES")
			message(FATAL_ERROR "${cmd}: status ${rc}\n${err}\n${text}")
		endif()
	endforeach()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target uninstall
	OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
if(EXISTS ${PREFIX})
	file(GLOB_RECURSE left LIST_DIRECTORIES true ${PREFIX}/*)
	message(FATAL_ERROR "uninstall left ${PREFIX} and:\n${left}")
endif()
