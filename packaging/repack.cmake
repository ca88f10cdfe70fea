# Run by cpack after it has made the packages: repacks each of them, so that
# nothing of the packer's enters it.
#  - The .deb, with dpkg-deb, whose archive members have fixed modes
#    (CPack's follow the umask) and owners, and the time stamps of
#    SOURCE_DATE_EPOCH. For a static build its control file first gets the
#    field that CPack cannot write, Static-Built-Using, naming the source
#    packages whose static libraries the binaries contain, at the versions
#    installed here: those that the compiler of the build links
#    (CPACK_DEGPAD_CXX_COMPILER, asked with -print-file-name), and dpkg
#    says which package holds each, so any GCC version or clang serves.
#  - The .tar.gz, with GNU tar and gzip: its folder too, names sorted, owner
#    and group 0 (CPack's are the packer's), the modes that the staging
#    directory had (packaging/modes.cmake), the times of SOURCE_DATE_EPOCH.
# Each is unpacked into a tree beside it, whose modes are set again, since
# unpacking into a set-group-ID directory passes that bit on.
cmake_policy(VERSION 3.25)

# Nor the packer's defaults for the tools.
foreach(var GZIP TAR_OPTIONS DPKG_DEB_COMPRESSOR_TYPE DPKG_DEB_COMPRESSOR_LEVEL)
	unset(ENV{${var}})
endforeach()

function(normalise tree)
	execute_process(COMMAND chmod -R a-st,u=rwX,go=rX -- "${tree}" COMMAND_ERROR_IS_FATAL ANY)
endfunction()

foreach(tgz IN LISTS CPACK_PACKAGE_FILES)
	if(NOT tgz MATCHES "/([^/]+)\\.tar\\.gz$")
		continue()
	endif()
	set(top "${CMAKE_MATCH_1}")
	set(tree "${tgz}.tree")
	file(REMOVE_RECURSE "${tree}")
	file(MAKE_DIRECTORY "${tree}")
	execute_process(COMMAND tar -xpzf "${tgz}" -C "${tree}" COMMAND_ERROR_IS_FATAL ANY)
	normalise("${tree}")
	set(mtime "")
	if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
		set(mtime "--mtime=@$ENV{SOURCE_DATE_EPOCH}")
	endif()
	execute_process(COMMAND tar --sort=name --owner=0 --group=0 --numeric-owner --format=gnu
			${mtime} -C "${tree}" -cf - "${top}"
		COMMAND gzip -9n
		OUTPUT_FILE "${tgz}.new" COMMAND_ERROR_IS_FATAL ANY)
	file(RENAME "${tgz}.new" "${tgz}")
	file(REMOVE_RECURSE "${tree}")
endforeach()

find_program(DPKG_DEB dpkg-deb)
find_program(DPKG_QUERY dpkg-query)
if(NOT DPKG_DEB OR NOT DPKG_QUERY)
	message(WARNING "no dpkg-deb: the .deb keeps CPack's modes and does not name its static libraries")
	return()
endif()

# The package that holds path, tried as the compiler gave it (less any
# "..") and as the file really is, with and without /usr: dpkg knows each
# file by the path its package gave, which a merged /usr may not show.
function(owner path out)
	get_filename_component(given "${path}" ABSOLUTE)
	file(REAL_PATH "${path}" real)
	set(tries "${given}" "${real}")
	if(real MATCHES "^/usr(/.*)$")
		list(APPEND tries "${CMAKE_MATCH_1}")
	endif()
	foreach(try IN LISTS tries)
		execute_process(COMMAND ${DPKG_QUERY} -S "${try}"
			OUTPUT_VARIABLE found RESULT_VARIABLE rc ERROR_QUIET)
		if(NOT rc EQUAL 0)
			continue()
		endif()
		# Lines "package[:arch][, package...]: path", and of a diversion.
		string(REPLACE "\n" ";" lines "${found}")
		foreach(line IN LISTS lines)
			if(NOT line MATCHES "^diversion " AND line MATCHES "^([^ :,]+(:[^ :,]+)?)[,:]")
				set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
				return()
			endif()
		endforeach()
	endforeach()
	message(FATAL_ERROR "no installed package holds ${path}: cannot name the static libraries")
endfunction()

set(built_using "")
if(CPACK_DEGPAD_STATIC)
	set(sources "")
	foreach(lib libc.a libm.a libstdc++.a libgcc.a libgcc_eh.a)
		execute_process(COMMAND ${CPACK_DEGPAD_CXX_COMPILER} -print-file-name=${lib}
			OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
		# A library that the compiler cannot find comes back as its bare name.
		if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
			message(FATAL_ERROR "${CPACK_DEGPAD_CXX_COMPILER} finds no ${lib}: cannot name the static libraries")
		endif()
		owner("${path}" pkg)
		execute_process(COMMAND ${DPKG_QUERY} -W "-f=\${source:Package} (= \${source:Version})" ${pkg}
			OUTPUT_VARIABLE source COMMAND_ERROR_IS_FATAL ANY)
		list(APPEND sources "${source}")
	endforeach()
	list(REMOVE_DUPLICATES sources)
	list(JOIN sources ", " built_using)
endif()

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
	if(NOT deb MATCHES "\\.deb$")
		continue()
	endif()
	set(tree ${deb}.tree)
	file(REMOVE_RECURSE ${tree})
	execute_process(COMMAND ${DPKG_DEB} -R ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
	normalise("${tree}")
	# Installed-Size as the files' sizes give it, in KiB rounded up, and
	# one for each directory and other entry: CPack counts a directory's
	# own size, which the file system of the build decides.
	execute_process(COMMAND find "${tree}" -mindepth 1 -path "${tree}/DEBIAN" -prune -o
			( -type f -printf "%s\\n" ) -o -printf "0\\n"
		OUTPUT_VARIABLE sizes COMMAND_ERROR_IS_FATAL ANY)
	string(REGEX REPLACE "\n$" "" sizes "${sizes}")
	string(REPLACE "\n" ";" sizes "${sizes}")
	set(kib 0)
	foreach(size IN LISTS sizes)
		if(size EQUAL 0)
			set(size 1)
		endif()
		math(EXPR kib "${kib} + (${size} + 1023) / 1024")
	endforeach()
	file(READ ${tree}/DEBIAN/control control)
	string(STRIP "${control}" control)
	string(REGEX REPLACE "\nInstalled-Size: [0-9]+" "\nInstalled-Size: ${kib}" control "${control}")
	if(NOT built_using STREQUAL "")
		string(APPEND control "\nStatic-Built-Using: ${built_using}")
	endif()
	file(WRITE ${tree}/DEBIAN/control "${control}\n")
	execute_process(COMMAND ${DPKG_DEB} --root-owner-group -Zxz -z6 -b ${tree} ${deb}
		OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
	file(REMOVE_RECURSE ${tree})
endforeach()
