# Configures the programs alone with a packager's flags, as packaging
# tools give them (CXXFLAGS, CPPFLAGS, no build type), and checks that
# they decide: the last optimisation flag of degtable's compile is theirs,
# _FORTIFY_SOURCE is the level that they define (or none where they
# undefine it), each part of the hardening is left out where they turn
# it off, and with their -D_FORTIFY_SOURCE=3 and warnings as errors both
# programs build without a warning. Without flags, the build is Release
# and hardened, _FORTIFY_SOURCE at level 2.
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

# Each of words (apart by blanks) must be, or must not be where absent is
# set, an argument of degtable's compile or link in WORK/name.
function(expect_arguments name words absent)
	degtable_command(${name} command)
	file(READ "${WORK}/${name}/CMakeFiles/degtable.dir/link.txt" link)
	# clang's driver spells CMake's LINKER: options as -Xlinker pairs.
	string(REGEX REPLACE "-Xlinker ([^ ]+) -Xlinker ([^ ]+)" "-Wl,\\1,\\2" link "${link}")
	separate_arguments(link UNIX_COMMAND "${link}")
	separate_arguments(words UNIX_COMMAND "${words}")
	foreach(word IN LISTS words)
		list(FIND command "${word}" at)
		list(FIND link "${word}" at_link)
		if(absent AND (at GREATER -1 OR at_link GREATER -1))
			message(FATAL_ERROR "${name}: the build adds ${word}, which the flags given turn off")
		elseif(NOT absent AND at EQUAL -1 AND at_link EQUAL -1)
			message(FATAL_ERROR "${name}: the build does not add ${word}")
		endif()
	endforeach()
endfunction()

# name, environment (items apart by &), cache settings, last optimisation
# flag, _FORTIFY_SOURCE, the build's arguments that must be there, and
# those that must not.
set(cases
	"plain|-|-|-O3|2|-fstack-protector-strong -Wl,-z,relro -Wl,-z,now|-"
	"cxxflags|CXXFLAGS=-O2 -g|-|-O2|2|-fstack-protector-strong|-O3 -DNDEBUG"
	"cppflags|CPPFLAGS=-D_FORTIFY_SOURCE=3&CXXFLAGS=-O2 -g|-|-O2|3|-|-"
	"cxxflags_fortify|CXXFLAGS=-g -O2 -D_FORTIFY_SOURCE=3|-|-O2|3|-|-"
	"undefined|CXXFLAGS=-O2 -U_FORTIFY_SOURCE|-|-O2||-|-"
	"unoptimised|CXXFLAGS=-O0 -g|-|-O0||-|-"
	"no_stack_protector|CXXFLAGS=-O2 -fno-stack-protector|-|-O2|2|-|-fstack-protector-strong"
	"lazy|LDFLAGS=-Wl,-z,lazy|-|-O3|2|-Wl,-z,relro|-Wl,-z,now"
	"norelro|LDFLAGS=-Wl,-z,norelro|-|-O3|2|-Wl,-z,now|-Wl,-z,relro"
	"pie|-|-DDEGPAD_STATIC=OFF|-O3|2|-fPIE -pie|-"
	"no_pie|CXXFLAGS=-O2 -fno-PIE&LDFLAGS=-no-pie|-DDEGPAD_STATIC=OFF|-O2|2|-|-fPIE -pie"
	"hardening_off|-|-DDEGPAD_HARDENING=OFF|-O3||-|-fstack-protector-strong -Wl,-z,relro -Wl,-z,now")
foreach(case IN LISTS cases)
	string(REPLACE "|" ";" case "${case}")
	list(GET case 0 name)
	foreach(field env settings opt fortify present absent)
		list(POP_FRONT case)
		list(GET case 0 ${field})
		if(${field} STREQUAL "-")
			set(${field} "")
		endif()
	endforeach()
	string(REPLACE "&" ";" env "${env}")
	configure(${name} "${env}" ${settings})
	expect_last_optimisation(${name} ${opt})
	expect_fortify(${name} "${fortify}")
	expect_arguments(${name} "${present}" FALSE)
	expect_arguments(${name} "${absent}" TRUE)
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
