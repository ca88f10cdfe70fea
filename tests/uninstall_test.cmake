# Installs the build twice into one prefix, once staged with DESTDIR, in
# either order, and checks that uninstall takes away exactly the last
# install and leaves the other as it was, file for file and byte for byte.
# Then two installs into one place with a relative DESTDIR: uninstall with
# another DESTDIR removes nothing, with the same one it leaves no trace.
#   cmake -DBUILD=DIR -DROOT=DIR -P uninstall_test.cmake
# By the component, as install_test.cmake installs, whose manifest is the
# tests' own (the two must not run at once).
set(prefix "${ROOT}/usr local")
set(stage "${ROOT}/sta ge")
set(manifest ${BUILD}/install_manifest_degpad.txt)

# cmake -E env's arguments for DESTDIR as given, "" for none: the tests'
# own environment never leaks into a step.
function(destdir_env destdir out)
	set(env --unset=DESTDIR)
	if(NOT destdir STREQUAL "")
		set(env "DESTDIR=${destdir}")
	endif()
	set(${out} ${env} PARENT_SCOPE)
endfunction()

# From ROOT, so that a relative DESTDIR lies in it.
function(install_into destdir)
	destdir_env("${destdir}" env)
	execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env}
		${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} --component degpad
		WORKING_DIRECTORY ${ROOT} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# From the build directory, as the uninstall target runs; sets rc and err.
function(uninstall destdir)
	destdir_env("${destdir}" env)
	execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env}
		${CMAKE_COMMAND} -DMANIFEST=${manifest}
			-P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../packaging/uninstall.cmake
		WORKING_DIRECTORY ${BUILD} OUTPUT_QUIET RESULT_VARIABLE rc ERROR_VARIABLE err)
	set(rc ${rc} PARENT_SCOPE)
	set(err "${err}" PARENT_SCOPE)
endfunction()

# Every directory and file below ROOT, each file with its hash.
function(snapshot out)
	file(GLOB_RECURSE paths LIST_DIRECTORIES true RELATIVE ${ROOT} ${ROOT}/*)
	list(SORT paths)
	set(text "")
	foreach(path IN LISTS paths)
		if(IS_DIRECTORY "${ROOT}/${path}")
			string(APPEND text "${path}/\n")
		else()
			file(SHA256 "${ROOT}/${path}" hash)
			string(APPEND text "${path} ${hash}\n")
		endif()
	endforeach()
	set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(expect_tree what want)
	snapshot(tree)
	if(NOT tree STREQUAL want)
		message(FATAL_ERROR "${what}: below ${ROOT}\n${tree}\nwanted\n${want}")
	endif()
endfunction()

function(expect_installed dir)
	if(NOT EXISTS "${dir}/bin/degtable" OR NOT EXISTS "${dir}/share/doc/degpad/copyright")
		message(FATAL_ERROR "nothing was installed in ${dir}")
	endif()
endfunction()

function(expect_uninstalled what destdir want)
	uninstall("${destdir}")
	if(NOT rc EQUAL 0)
		message(FATAL_ERROR "${what}: uninstall failed, status ${rc}\n${err}")
	endif()
	expect_tree("${what}" "${want}")
endfunction()

function(start)
	file(REMOVE_RECURSE ${ROOT} ${manifest} ${BUILD}/install_record_degpad.txt)
	file(MAKE_DIRECTORY ${ROOT})
endfunction()

start()
install_into("")
snapshot(plain)
install_into(${stage})
expect_installed("${stage}${prefix}")
expect_uninstalled("the plain install, then one staged" "" "${plain}")

start()
install_into(${stage})
snapshot(staged)
install_into("")
expect_installed(${prefix})
expect_uninstalled("a staged install, then the plain one" "" "${staged}")

start()
install_into("sta ge")
install_into("sta ge")
expect_installed("${stage}${prefix}")
snapshot(twice)
uninstall(${ROOT}/elsewhere)
# CMake wraps the message at blanks.
string(REGEX REPLACE "[ \n]+" " " err "${err}")
string(FIND "${err}" "went to DESTDIR=${stage}, not DESTDIR=${ROOT}/elsewhere:" at)
if(rc EQUAL 0 OR at EQUAL -1)
	message(FATAL_ERROR "uninstall with another DESTDIR: status ${rc}\n${err}")
endif()
expect_tree("uninstall with another DESTDIR" "${twice}")
expect_uninstalled("two installs into one place" ${stage} "")
