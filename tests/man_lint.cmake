# Lints a manual page: with groff's mdoc macros and all its warnings on, or
# with mandoc's -Tlint when mandoc is there. Any message is a failure; a
# missing tool is reported as a skip, never as a pass.
#   cmake -DPAGE=FILE -DTOOL=groff|mandoc -P man_lint.cmake
if(TOOL STREQUAL "mandoc")
	find_program(MANDOC mandoc)
	if(NOT MANDOC)
		message("SKIPPED: mandoc is not installed (Debian package mandoc)")
		return()
	endif()
	set(cmd ${MANDOC} -Tlint -W warning ${PAGE})
else()
	find_program(GROFF groff)
	if(NOT GROFF)
		message("SKIPPED: groff is not installed (Debian package groff-base)")
		return()
	endif()
	set(cmd ${GROFF} -mdoc -ww -z -Tutf8 ${PAGE})
endif()
execute_process(COMMAND ${cmd} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
	message(FATAL_ERROR "${TOOL} on ${PAGE}: status ${rc}\n${out}")
endif()
