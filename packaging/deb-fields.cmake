# Run by cpack after it has made the .deb: adds to its control file the
# field that CPack cannot write, Static-Built-Using, naming the source
# packages whose static libraries the binaries contain (the C library, and
# GCC's libstdc++ and libgcc), at the versions installed here. dpkg-deb
# repacks it with the time stamps of SOURCE_DATE_EPOCH, so the package
# stays reproducible.
find_program(DPKG_DEB dpkg-deb)
find_program(DPKG_QUERY dpkg-query)
if(NOT DPKG_DEB OR NOT DPKG_QUERY)
	message(WARNING "no dpkg-deb: the .deb does not name its static libraries")
	return()
endif()
set(sources "")
foreach(pkg libc6-dev libstdc++-12-dev libgcc-12-dev)
	execute_process(COMMAND ${DPKG_QUERY} -W "-f=\${source:Package} (= \${source:Version})" ${pkg}
		OUTPUT_VARIABLE source RESULT_VARIABLE rc ERROR_QUIET)
	if(NOT rc EQUAL 0)
		message(FATAL_ERROR "${pkg} is not installed: cannot name the static libraries")
	endif()
	list(APPEND sources "${source}")
endforeach()
list(REMOVE_DUPLICATES sources)
list(JOIN sources ", " built_using)

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
	if(NOT deb MATCHES "\\.deb$")
		continue()
	endif()
	set(tree ${deb}.tree)
	file(REMOVE_RECURSE ${tree})
	execute_process(COMMAND ${DPKG_DEB} -R ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
	file(READ ${tree}/DEBIAN/control control)
	string(STRIP "${control}" control)
	file(WRITE ${tree}/DEBIAN/control "${control}\nStatic-Built-Using: ${built_using}\n")
	execute_process(COMMAND ${DPKG_DEB} --root-owner-group -Zxz -b ${tree} ${deb}
		OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
	file(REMOVE_RECURSE ${tree})
endforeach()
