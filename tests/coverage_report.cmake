# Writes BUILD/coverage.txt: for each program, gcov's line summary and every
# executable line that the tests did not reach.
#   cmake -DBUILD=DIR -P coverage_report.cmake
find_program(GCOV gcov REQUIRED)
set(report "")
foreach(name degtable padflip)
	set(dir ${BUILD}/gcov-${name})
	file(REMOVE_RECURSE ${dir})
	file(MAKE_DIRECTORY ${dir})
	execute_process(COMMAND ${GCOV} ${BUILD}/CMakeFiles/${name}.dir/${name}/${name}.cpp.gcda
		WORKING_DIRECTORY ${dir} OUTPUT_VARIABLE out COMMAND_ERROR_IS_FATAL ANY)
	string(REGEX MATCH "File '[^']*${name}.cpp'\nLines executed:[^\n]*" summary "${out}")
	string(APPEND report "${summary}\n")
	file(STRINGS ${dir}/${name}.cpp.gcov lines REGEX "^ *#####:")
	foreach(line IN LISTS lines)
		string(APPEND report "  not run: ${line}\n")
	endforeach()
endforeach()
file(WRITE ${BUILD}/coverage.txt "${report}")
message("${report}")
