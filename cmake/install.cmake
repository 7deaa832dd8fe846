# Installing Velmar: the program, its man page and its documents, under the usual prefix
# (`cmake --install`), and the Debian package of the same files (`cpack -G DEB` in the build
# folder).
include(GNUInstallDirs)

install(TARGETS velmar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Man pages and documents are installed compressed, as Debian keeps them: each is compressed into
# the build folder and installed from there; -n leaves no time stamp in the file.
function(velmar_install_compressed source name destination)
  set(compressed ${PROJECT_BINARY_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
                     COMMAND gzip -9 -n -c ${source} > ${compressed}
                     DEPENDS ${source}
                     COMMENT "Compressing ${name}")
  add_custom_target(velmar_compressed_${name} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${destination})
endfunction()

velmar_install_compressed(${PROJECT_SOURCE_DIR}/docs/velmar.1 velmar.1 ${CMAKE_INSTALL_MANDIR}/man1)

# The package's documents, where Debian keeps them: the copyright, the changelog, the README and
# the command line's contract for scripts. The texts are compressed as Debian keeps them; the
# schema stays as it is, for the programs that read it.
set(VELMAR_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/velmar)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_SOURCE_DIR}/docs/velmar.schema.json
        DESTINATION ${VELMAR_DOC_DIR})

velmar_install_compressed(${PROJECT_SOURCE_DIR}/README.md README.md ${VELMAR_DOC_DIR})
velmar_install_compressed(${PROJECT_SOURCE_DIR}/docs/command-line.md command-line.md ${VELMAR_DOC_DIR})

# Who makes the package: VELMAR_MAINTAINER, else Debian's DEBFULLNAME and DEBEMAIL, else the
# name and address git knows for whoever builds.
if(NOT VELMAR_MAINTAINER)
  if(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
    set(maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
  else()
    execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} config user.name OUTPUT_VARIABLE name
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} config user.email OUTPUT_VARIABLE email
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(name AND email)
      set(maintainer "${name} <${email}>")
    else()
      # A machine that knows nobody (a new one, without git) still makes a package that lintian
      # takes; the reserved .invalid domain says plainly that the address reaches no one.
      message(WARNING "No maintainer for the package: set -DVELMAR_MAINTAINER=\"Name <address>\"")
      set(maintainer "Velmar maintainers <maintainers@velmar.invalid>")
    endif()
  endif()
  set(VELMAR_MAINTAINER "${maintainer}" CACHE STRING "The Debian package's maintainer, as Name <address>")
endif()

configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/changelog @ONLY)
velmar_install_compressed(${PROJECT_BINARY_DIR}/changelog changelog ${VELMAR_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmar)
set(CPACK_PACKAGE_VENDOR "Velmar project")
set(CPACK_PACKAGE_CONTACT "${VELMAR_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for traffic-accident reconstruction")
# Lines of at most 79 characters, as Debian's description lines are kept.
set(CPACK_PACKAGE_DESCRIPTION
    "Velmar is a full-screen terminal calculator for traffic-accident\n"
    "reconstruction: speeds from skid marks, falls and curves, time and distance,\n"
    "conservation of momentum, speeds from crush damage, unit conversions and drag\n"
    "factors. Calculations can be kept in a session record file.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The runtime dependencies come from the shared libraries the program links (dpkg-shlibdeps),
# and the libraries of the picture and the report, which it loads when they are first needed.
# The packed relocations need glibc 2.36, which no symbol says, so dpkg-shlibdeps cannot see it.
# package_depends.cmake joins the two when cpack runs, naming each package once.
set(CPACK_VELMAR_DEPENDS
    "libgd3, libchafa0, libcairo2, libpango-1.0-0, libpangocairo-1.0-0, libglib2.0-0, libc6 (>= 2.36)")
set(CPACK_VELMAR_PROGRAM ${PROJECT_BINARY_DIR}/velmar)
set(CPACK_VELMAR_WORK_DIRECTORY ${PROJECT_BINARY_DIR}/package-depends)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/package_depends.cmake)
# velmar_<version>_<architecture>.deb
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
