# Installs the build's degpad component below ROOT as CASE says, plants a
# user's files in and beside the install, runs the uninstall target as a
# user does, and checks that the install is gone and that every planted
# file is whole: the tree left must be, file for file and byte for byte,
# that of WANT (ROOT.want), where the same files are planted and nothing
# is installed.
#   cmake -DBUILD=DIR -DROOT=DIR -DCASE=NAME -P uninstall_test.cmake
# CASE, where %3B, %5B and %5D stand for ";", "[" and "]", is one of:
#   prefix:P      an install into ROOT/P
#   relative:P    an install into P, a relative prefix, given from ROOT/from
#   destdir:D     an install into ROOT/usr staged with DESTDIR=D, relative,
#                 given from ROOT/from; an uninstall with another DESTDIR is
#                 refused and removes nothing, one with D removes it
#   sequence:S    installs into ROOT/usr local, plain (p) or staged into
#                 ROOT/stage (s), in the order S says: uninstall undoes the
#                 last, and the tree left is that of S without the installs
#                 into the last one's place
#   swapped:      after an install into ROOT/p, its share/doc is made a link
#                 to another tree holding the same files: those are kept
#   unfinished:   an install into ROOT/b that fails, after one into ROOT/a:
#                 uninstall refuses and removes nothing; installed again
#                 into ROOT/b, it removes all of that, and ROOT/a stays
#   recreated:    an install into ROOT/st, which the user then removes and
#                 makes again with a bin/ of their own: a second install
#                 and uninstall leave the user's directories
#   kept_dirs:    an uninstall that keeps the install's directories, which
#                 hold a user's file, then that file removed, and an install
#                 there again: its uninstall leaves nothing
#   link_dotdot:  a prefix through a link and "..", which the system
#                 resolves to the link's parent, where the user has files
#                 at the same paths: they stay, the install goes
#   odd_files:    an installed file replaced by a FIFO, another by a link to
#                 a file of the same bytes, one planted before the install
#                 with the time of the file that it installs: uninstall
#                 keeps and names the first two, and does not wait on the
#                 FIFO; the install wrote the third
#   backslash:    after an install into ROOT/a, installs into a prefix and
#                 with a DESTDIR that hold a backslash, which CMake's
#                 install would write to two places: both are refused
#                 before anything is written, and the uninstall then
#                 removes ROOT/a whole
#   two_builds:O  installs into ROOT/usr local/x of BUILD and of a second
#                 build of the other linking (its bytes differ), in turn,
#                 then the uninstall of each, in the order O (12: BUILD's
#                 first): nothing of either is left, the user's
#                 ROOT/usr local and its file included
# The record is the test's own (DEGPAD_INSTALL_RECORD), so that a user's
# record of the build's own install stays as it was. Paths are never put in
# CMake lists here, nor DESTDIR in cmake -E env, since the names hold what
# a list would split.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "%3B" ";" CASE "${CASE}")
string(REPLACE "%5B" "[" CASE "${CASE}")
string(REPLACE "%5D" "]" CASE "${CASE}")
set(WANT "${ROOT}.want")
set(ENV{DEGPAD_INSTALL_RECORD} "${ROOT}.record")

function(start)
	file(REMOVE_RECURSE "${ROOT}" "${WANT}")
	file(REMOVE "$ENV{DEGPAD_INSTALL_RECORD}")
	file(MAKE_DIRECTORY "${ROOT}/from" "${WANT}/from")
endfunction()

function(set_destdir destdir)
	if(destdir STREQUAL "")
		unset(ENV{DESTDIR})
	else()
		set(ENV{DESTDIR} "${destdir}")
	endif()
endfunction()

# From ROOT/from, so that a relative prefix or DESTDIR lies in it; from
# the build directory ARGN, where it is given.
function(install_into prefix destdir)
	set(build ${BUILD} ${ARGN})
	list(GET build -1 build)
	set_destdir("${destdir}")
	execute_process(COMMAND ${CMAKE_COMMAND} --install ${build} --prefix "${prefix}"
			--component degpad
		WORKING_DIRECTORY "${ROOT}/from" OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The uninstall target, from ROOT, of the build directory ARGN where it
# is given; sets rc and out.
function(uninstall destdir)
	set(build ${BUILD} ${ARGN})
	list(GET build -1 build)
	set_destdir("${destdir}")
	execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} --target uninstall
		WORKING_DIRECTORY "${ROOT}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
	set(rc "${rc}" PARENT_SCOPE)
	set(out "${out}" PARENT_SCOPE)
endfunction()

# Every directory and file below dir, one a line, sorted, each file with
# its hash: find, not file(GLOB), which reads brackets and stars as a
# pattern. The installs' lists of the directories that they created
# (install-dirs) name those directories' inodes and times, which differ
# from one install to the next: their names alone are compared.
function(snapshot dir out)
	execute_process(COMMAND find . -mindepth 1 ( -type d -printf "%P/\\n" ) -o
			( -type f -name install-dirs -printf "%P\\n" ) -o
			( -type f -printf "%P " -exec sha256sum {} ";" )
		COMMAND sed "s/  .*$//"
		COMMAND env LC_ALL=C sort
		WORKING_DIRECTORY "${dir}" OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
	set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(expect_tree what want)
	snapshot("${ROOT}" tree)
	if(NOT tree STREQUAL want)
		message(FATAL_ERROR "${what}: below ${ROOT}\n${tree}\nwanted\n${want}\n${out}")
	endif()
endfunction()

function(expect_installed dir)
	if(NOT EXISTS "${dir}/bin/degtable" OR NOT EXISTS "${dir}/share/doc/degpad/copyright")
		message(FATAL_ERROR "nothing was installed in ${dir}")
	endif()
endfunction()

# A user's files, below ROOT and WANT alike, where a pattern or a split
# list would find them: beside the install (p1 is what the pattern p[1]
# matches), in directories that the install created (rel, below ROOT, is
# where it went), in a directory of their own among the install's, and
# an installed file that they changed, which uninstall must keep and name.
function(plant rel)
	foreach(top IN ITEMS "${ROOT}" "${WANT}")
		file(WRITE "${top}/p1/keep" "beside\n")
		file(WRITE "${top}/${rel}-beside/keep" "beside\n")
		file(WRITE "${top}/${rel}/bin/precious" "precious\n")
		file(WRITE "${top}/${rel}/share/keep/mine" "mine\n")
	endforeach()
	set(readme "${rel}/share/doc/degpad/README.md")
	file(APPEND "${ROOT}/${readme}" "my note\n")
	file(READ "${ROOT}/${readme}" changed)
	file(WRITE "${WANT}/${readme}" "${changed}")
endfunction()

# Uninstalls what went to rel below ROOT, with DESTDIR destdir, and checks
# what is left.
function(expect_planted_left rel destdir)
	expect_installed("${ROOT}/${rel}")
	plant("${rel}")
	uninstall("${destdir}")
	if(NOT rc EQUAL 0)
		message(FATAL_ERROR "uninstall failed, status ${rc}\n${out}")
	endif()
	string(FIND "${out}" "Keeping ${ROOT}/${rel}/share/doc/degpad/README.md:" at)
	if(at EQUAL -1)
		message(FATAL_ERROR "uninstall did not name the changed README.md:\n${out}")
	endif()
	snapshot("${WANT}" want)
	expect_tree("uninstall" "${want}")
endfunction()

start()
if(CASE MATCHES "^prefix:(.*)$")
	install_into("${ROOT}/${CMAKE_MATCH_1}" "")
	expect_planted_left("${CMAKE_MATCH_1}" "")
elseif(CASE MATCHES "^relative:(.*)$")
	install_into("${CMAKE_MATCH_1}" "")
	expect_planted_left("from/${CMAKE_MATCH_1}" "")
elseif(CASE MATCHES "^destdir:(.*)$")
	set(destdir "${CMAKE_MATCH_1}")
	install_into("${ROOT}/usr" "${destdir}")
	set(rel "from/${destdir}${ROOT}/usr")
	expect_installed("${ROOT}/${rel}")
	snapshot("${ROOT}" installed)
	uninstall("${ROOT}/elsewhere")
	# CMake wraps the message at blanks.
	string(REGEX REPLACE "[ \n]+" " " said "${out}")
	string(REGEX REPLACE "[ \n]+" " " want "went to DESTDIR=${ROOT}/from/${destdir}, not DESTDIR=${ROOT}/elsewhere:")
	string(FIND "${said}" "${want}" at)
	if(rc EQUAL 0 OR at EQUAL -1)
		message(FATAL_ERROR "uninstall with another DESTDIR: status ${rc}\n${out}")
	endif()
	expect_tree("uninstall with another DESTDIR" "${installed}")
	expect_planted_left("${rel}" "${destdir}")
elseif(CASE MATCHES "^sequence:([ps]+)$")
	set(steps "${CMAKE_MATCH_1}")
	string(REGEX MATCH ".$" last "${steps}")
	string(REPLACE "${last}" "" others "${steps}")
	foreach(run IN ITEMS others steps)
		start()
		string(REGEX MATCHALL "." order "${${run}}")
		foreach(step IN LISTS order)
			if(step STREQUAL "p")
				install_into("${ROOT}/usr local" "")
			else()
				install_into("${ROOT}/usr local" "${ROOT}/stage")
			endif()
		endforeach()
		if(run STREQUAL "others")
			snapshot("${ROOT}" want)
		endif()
	endforeach()
	uninstall("")
	if(NOT rc EQUAL 0)
		message(FATAL_ERROR "installs ${steps}, then uninstall: status ${rc}\n${out}")
	endif()
	expect_tree("installs ${steps}, then uninstall" "${want}")
elseif(CASE STREQUAL "swapped")
	install_into("${ROOT}/p" "")
	file(COPY "${ROOT}/p/share/doc" DESTINATION "${ROOT}/other/share")
	file(WRITE "${ROOT}/other/share/doc/keep" "keep\n")
	file(REMOVE_RECURSE "${ROOT}/p/share/doc")
	file(CREATE_LINK "${ROOT}/other/share/doc" "${ROOT}/p/share/doc" SYMBOLIC)
	snapshot("${ROOT}/other" other)
	uninstall("")
	if(NOT rc EQUAL 0 OR NOT out MATCHES "Keeping [^\n]*/p/share/doc/degpad/README.md")
		message(FATAL_ERROR "uninstall through a link: status ${rc}\n${out}")
	endif()
	snapshot("${ROOT}/other" after)
	if(NOT after STREQUAL other)
		message(FATAL_ERROR "uninstall through a link changed ${ROOT}/other:\n${after}\n${out}")
	endif()
elseif(CASE STREQUAL "unfinished")
	install_into("${ROOT}/a" "")
	# The user's b/share, without and then with a file in the way.
	file(MAKE_DIRECTORY "${ROOT}/b/share")
	snapshot("${ROOT}" first)
	file(WRITE "${ROOT}/b/share/doc" "in the way\n")
	set_destdir("")
	execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix "${ROOT}/b"
			--component degpad
		RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
	if(rc EQUAL 0)
		message(FATAL_ERROR "an install through a file did not fail")
	endif()
	snapshot("${ROOT}" failed)
	uninstall("")
	string(REGEX REPLACE "[ \n]+" " " said "${out}")
	if(rc EQUAL 0 OR NOT said MATCHES "did not finish: nothing was removed")
		message(FATAL_ERROR "uninstall after an install that failed: status ${rc}\n${out}")
	endif()
	expect_tree("uninstall after an install that failed" "${failed}")
	file(REMOVE "${ROOT}/b/share/doc")
	install_into("${ROOT}/b" "")
	uninstall("")
	if(NOT rc EQUAL 0)
		message(FATAL_ERROR "uninstall: status ${rc}\n${out}")
	endif()
	expect_tree("uninstall after the install that failed was made again" "${first}")
elseif(CASE STREQUAL "recreated")
	install_into("${ROOT}/st" "")
	file(REMOVE_RECURSE "${ROOT}/st")
	file(MAKE_DIRECTORY "${ROOT}/st/bin")
	snapshot("${ROOT}" mine)
	install_into("${ROOT}/st" "")
	uninstall("")
	if(NOT rc EQUAL 0)
		message(FATAL_ERROR "uninstall: status ${rc}\n${out}")
	endif()
	expect_tree("uninstall of an install into the user's own directories" "${mine}")
elseif(CASE STREQUAL "kept_dirs")
	install_into("${ROOT}/p" "")
	file(WRITE "${ROOT}/p/bin/mine" "mine\n")
	uninstall("")
	if(NOT rc EQUAL 0 OR NOT EXISTS "${ROOT}/p/bin/mine")
		message(FATAL_ERROR "uninstall beside a user's file: status ${rc}\n${out}")
	endif()
	file(REMOVE "${ROOT}/p/bin/mine")
	install_into("${ROOT}/p" "")
	uninstall("")
	if(NOT rc EQUAL 0)
		message(FATAL_ERROR "uninstall: status ${rc}\n${out}")
	endif()
	expect_tree("uninstall after the directories were kept" "from/\n")
elseif(CASE STREQUAL "link_dotdot")
	file(MAKE_DIRECTORY "${ROOT}/real/sub" "${ROOT}/x")
	file(CREATE_LINK "${ROOT}/real/sub" "${ROOT}/x/link" SYMBOLIC)
	foreach(path bin/degtable share/doc/degpad/README.md)
		file(WRITE "${ROOT}/x/${path}" "mine\n")
	endforeach()
	snapshot("${ROOT}" mine)
	install_into("${ROOT}/x/link/.." "")
	expect_installed("${ROOT}/real")
	uninstall("")
	if(NOT rc EQUAL 0)
		message(FATAL_ERROR "uninstall: status ${rc}\n${out}")
	endif()
	expect_tree("uninstall of an install through a link and .." "${mine}")
elseif(CASE STREQUAL "odd_files")
	set(doc "${ROOT}/p/share/doc/degpad")
	file(WRITE "${doc}/README.md" "mine\n")
	file(TOUCH_NOCREATE "${doc}/README.md")
	execute_process(COMMAND touch -r "${CMAKE_CURRENT_LIST_DIR}/../README.md" "${doc}/README.md"
		COMMAND_ERROR_IS_FATAL ANY)
	install_into("${ROOT}/p" "")
	file(SHA256 "${doc}/README.md" installed)
	file(SHA256 "${CMAKE_CURRENT_LIST_DIR}/../README.md" source)
	if(NOT installed STREQUAL source)
		message(FATAL_ERROR "the install left a planted README.md in place")
	endif()
	file(REMOVE "${doc}/LICENSE" "${doc}/copyright")
	execute_process(COMMAND mkfifo "${doc}/LICENSE" COMMAND_ERROR_IS_FATAL ANY)
	file(WRITE "${ROOT}/copyright" "")
	file(COPY_FILE "${BUILD}/copyright" "${ROOT}/copyright")
	file(CREATE_LINK "${ROOT}/copyright" "${doc}/copyright" SYMBOLIC)
	uninstall("")
	if(NOT rc EQUAL 0 OR NOT out MATCHES "Keeping [^\n]*/LICENSE: it is now a fifo"
	   OR NOT out MATCHES "Keeping [^\n]*/copyright: it is now a symbolic link")
		message(FATAL_ERROR "uninstall of odd files: status ${rc}\n${out}")
	endif()
	if(NOT EXISTS "${ROOT}/copyright" OR NOT IS_SYMLINK "${doc}/copyright")
		message(FATAL_ERROR "uninstall removed a link or what it leads to")
	endif()
elseif(CASE STREQUAL "backslash")
	install_into("${ROOT}/a" "")
	snapshot("${ROOT}" installed)
	foreach(try "${ROOT}/p\\x|" "${ROOT}/usr|${ROOT}/st\\age")
		string(REPLACE "|" ";" try "${try}")
		list(GET try 0 prefix)
		list(GET try 1 destdir)
		set_destdir("${destdir}")
		execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix "${prefix}"
				--component degpad
			RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
		string(REGEX REPLACE "[ \n]+" " " said "${out}")
		if(rc EQUAL 0 OR NOT said MATCHES "the backslash in it .* nothing was installed")
			message(FATAL_ERROR "an install into ${destdir}${prefix}: status ${rc}\n${out}")
		endif()
		expect_tree("an install into ${destdir}${prefix}" "${installed}")
	endforeach()
	uninstall("")
	if(NOT rc EQUAL 0)
		message(FATAL_ERROR "uninstall: status ${rc}\n${out}")
	endif()
	expect_tree("uninstall after the installs refused" "from/\n")
elseif(CASE MATCHES "^two_builds:(12|21)$")
	set(order "${CMAKE_MATCH_1}")
	load_cache(${BUILD} READ_WITH_PREFIX first_ DEGPAD_STATIC CMAKE_CXX_COMPILER)
	set(static ON)
	if(first_DEGPAD_STATIC)
		set(static OFF)
	endif()
	set(second "${ROOT}.build")
	file(REMOVE_RECURSE "${second}")
	execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/.. -B "${second}"
			-DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release -DDEGPAD_STATIC=${static}
			-DCMAKE_CXX_COMPILER=${first_CMAKE_CXX_COMPILER}
		OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
	execute_process(COMMAND ${CMAKE_COMMAND} --build "${second}"
		OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
	file(WRITE "${ROOT}/usr local/mine" "mine\n")
	snapshot("${ROOT}" mine)
	set(prefix "${ROOT}/usr local/x")
	install_into("${prefix}" "" ${BUILD})
	set(records "$ENV{DEGPAD_INSTALL_RECORD}" "${ROOT}.record2")
	set(ENV{DEGPAD_INSTALL_RECORD} "${ROOT}.record2")
	install_into("${prefix}" "" "${second}")
	file(SHA256 "${BUILD}/degtable" first_hash)
	file(SHA256 "${prefix}/bin/degtable" second_hash)
	if(first_hash STREQUAL second_hash)
		message(FATAL_ERROR "the second build's degtable is the first's: nothing is tested")
	endif()
	set(builds "${BUILD}" "${second}")
	string(REGEX MATCHALL "." order "${order}")
	foreach(n IN LISTS order)
		math(EXPR i "${n} - 1")
		list(GET records ${i} record)
		list(GET builds ${i} build)
		set(ENV{DEGPAD_INSTALL_RECORD} "${record}")
		uninstall("" "${build}")
		if(NOT rc EQUAL 0)
			message(FATAL_ERROR "uninstall of build ${n}: status ${rc}\n${out}")
		endif()
	endforeach()
	expect_tree("two builds installed in turn, uninstalled in the order ${order}" "${mine}")
	file(REMOVE_RECURSE "${second}")
	file(REMOVE "${ROOT}.record2")
else()
	message(FATAL_ERROR "no case ${CASE}")
endif()
