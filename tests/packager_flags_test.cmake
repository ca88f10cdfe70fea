# Configures the programs alone with a packager's flags, as packaging
# tools give them (CXXFLAGS, CPPFLAGS, no build type), and checks that
# they decide: the last optimisation flag of degtable's compile is theirs,
# _FORTIFY_SOURCE is the level that they define (or none where they
# undefine it), and with their -D_FORTIFY_SOURCE=3 and warnings as errors
# both programs build without a warning. Without flags, the build is
# Release and fortified at level 2, as before.
#   cmake -DSOURCE=DIR -DWORK=DIR -DCXX=COMPILER -P packager_flags_test.cmake
cmake_minimum_required(VERSION 3.25)
foreach(var CFLAGS CXXFLAGS CPPFLAGS LDFLAGS)
	unset(ENV{${var}})
endforeach()

# Configures WORK/name with the environment's flags given in env
# (VAR=value items) and the cache settings in ARGN.
function(configure name env)
	file(REMOVE_RECURSE "${WORK}/${name}")
	execute_process(COMMAND env ${env} ${CMAKE_COMMAND} -S ${SOURCE} -B "${WORK}/${name}"
			-DCMAKE_CXX_COMPILER=${CXX} -DBUILD_TESTING=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
			${ARGN}
		RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
	if(NOT rc EQUAL 0)
		message(FATAL_ERROR "configure ${name} (${env}): status ${rc}\n${out}")
	endif()
endfunction()

# degtable's compile command in WORK/name, as a list.
function(degtable_command name out)
	file(READ "${WORK}/${name}/compile_commands.json" json)
	string(JSON n LENGTH "${json}")
	math(EXPR last "${n} - 1")
	foreach(i RANGE ${last})
		string(JSON file GET "${json}" ${i} file)
		if(file MATCHES "/degtable/degtable\\.cpp$")
			string(JSON command GET "${json}" ${i} command)
			separate_arguments(command UNIX_COMMAND "${command}")
			set(${out} "${command}" PARENT_SCOPE)
			return()
		endif()
	endforeach()
	message(FATAL_ERROR "no compile command of degtable in ${WORK}/${name}")
endfunction()

# The last -O flag of degtable's compile in WORK/name must be want.
function(expect_last_optimisation name want)
	degtable_command(${name} command)
	set(last "")
	foreach(arg IN LISTS command)
		if(arg MATCHES "^-O")
			set(last "${arg}")
		endif()
	endforeach()
	if(NOT last STREQUAL want)
		list(JOIN command " " command)
		message(FATAL_ERROR "${name}: the last optimisation flag is '${last}', not ${want}:\n${command}")
	endif()
endfunction()

# The value that degtable.cpp is compiled with for _FORTIFY_SOURCE in
# WORK/name, "" where it is not defined: its compile, preprocessing only.
function(expect_fortify name want)
	degtable_command(${name} command)
	list(FIND command "-o" at)
	list(REMOVE_AT command ${at})
	list(REMOVE_AT command ${at})
	list(FIND command "-c" at)
	list(REMOVE_AT command ${at})
	execute_process(COMMAND ${command} -dM -E
		WORKING_DIRECTORY "${WORK}/${name}" RESULT_VARIABLE rc OUTPUT_VARIABLE macros
		ERROR_VARIABLE err)
	if(NOT rc EQUAL 0)
		message(FATAL_ERROR "${name}: preprocessing failed, status ${rc}\n${err}")
	endif()
	set(level "")
	if(macros MATCHES "\n#define _FORTIFY_SOURCE ([^\n]*)\n")
		set(level "${CMAKE_MATCH_1}")
	endif()
	if(NOT level STREQUAL want)
		message(FATAL_ERROR "${name}: _FORTIFY_SOURCE is '${level}', not '${want}'")
	endif()
endfunction()

# name, environment (items apart by &), last optimisation flag,
# _FORTIFY_SOURCE.
set(cases
	"plain|-|-O3|2"
	"cxxflags|CXXFLAGS=-O2 -g|-O2|2"
	"cppflags|CPPFLAGS=-D_FORTIFY_SOURCE=3&CXXFLAGS=-O2 -g|-O2|3"
	"cxxflags_fortify|CXXFLAGS=-g -O2 -D_FORTIFY_SOURCE=3|-O2|3"
	"undefined|CXXFLAGS=-O2 -U_FORTIFY_SOURCE|-O2|"
	"unoptimised|CXXFLAGS=-O0 -g|-O0|")
foreach(case IN LISTS cases)
	string(REPLACE "|" ";" case "${case}")
	list(GET case 0 name)
	list(GET case 1 env)
	list(GET case 2 opt)
	list(LENGTH case n)
	set(fortify "")
	if(n GREATER 3)
		list(GET case 3 fortify)
	endif()
	if(env STREQUAL "-")
		set(env "")
	endif()
	string(REPLACE "&" ";" env "${env}")
	configure(${name} "${env}")
	expect_last_optimisation(${name} ${opt})
	expect_fortify(${name} "${fortify}")
endforeach()

# The flags of newer distributions' hardening, every warning an error:
# a redefined _FORTIFY_SOURCE fails the build.
configure(fortify3 "CPPFLAGS=-D_FORTIFY_SOURCE=3;CXXFLAGS=-g -O2"
	-DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DDEGPAD_STATIC=OFF)
execute_process(COMMAND ${CMAKE_COMMAND} --build "${WORK}/fortify3" --target degtable padflip
	RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR out MATCHES "[Ww]arning")
	message(FATAL_ERROR "build with -D_FORTIFY_SOURCE=3: status ${rc}\n${out}")
endif()
file(REMOVE_RECURSE "${WORK}")
