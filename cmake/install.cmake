# Installing Velmar: the program and its man page, under the usual prefix (`cmake --install`),
# and the Debian package of the same files (`cpack -G DEB` in the build folder).
include(GNUInstallDirs)

install(TARGETS velmar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Man pages are installed compressed, as Debian keeps them; -n leaves no time stamp in the file.
set(VELMAR_MAN_PAGE ${PROJECT_BINARY_DIR}/velmar.1.gz)
add_custom_command(OUTPUT ${VELMAR_MAN_PAGE}
                   COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/docs/velmar.1 > ${VELMAR_MAN_PAGE}
                   DEPENDS ${PROJECT_SOURCE_DIR}/docs/velmar.1
                   COMMENT "Compressing the man page")
add_custom_target(velmar_man_page ALL DEPENDS ${VELMAR_MAN_PAGE})
install(FILES ${VELMAR_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmar)
set(CPACK_PACKAGE_VENDOR "Velmar project")
set(CPACK_PACKAGE_CONTACT "Velmar project <velmar@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for traffic-accident reconstruction")
set(CPACK_PACKAGE_DESCRIPTION
    "Velmar is a full-screen terminal calculator for traffic-accident reconstruction: speeds from\n"
    "skid marks, falls and curves, time and distance, conservation of momentum, speeds from crush\n"
    "damage, unit conversions and drag factors. Calculations can be kept in a session record file.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The runtime dependencies come from the shared libraries the program links (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# velmar_<version>_<architecture>.deb
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
