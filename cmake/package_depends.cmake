# Read by cpack before it makes a package (CPACK_PROJECT_CONFIG_FILE): the Debian package's
# Depends, each package named once. dpkg-shlibdeps gives the shared libraries the program links;
# CPACK_VELMAR_DEPENDS adds the libraries loaded when first needed, which it cannot see, and the
# C library the packed relocations need (a version no symbol tells it). Where both name a package,
# the higher version stands.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

set(work "${CPACK_VELMAR_WORK_DIRECTORY}")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}/debian")
file(WRITE "${work}/debian/control" "")
execute_process(COMMAND dpkg-shlibdeps -O --ignore-missing-info "-e${CPACK_VELMAR_PROGRAM}"
                WORKING_DIRECTORY "${work}"
                OUTPUT_VARIABLE linked ERROR_VARIABLE why RESULT_VARIABLE status
                OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE "${work}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-shlibdeps ${CPACK_VELMAR_PROGRAM}: ${why}")
endif()
string(REGEX REPLACE "^.*Depends=" "" linked "${linked}")

set(names "")
string(REPLACE ", " ";" items "${CPACK_VELMAR_DEPENDS}, ${linked}")
foreach(item IN LISTS items)
  if(NOT item MATCHES "^([^ ]+)( \\(>= ([^)]+)\\))?$")
    message(FATAL_ERROR "a dependency that is neither NAME nor NAME (>= VERSION): '${item}'")
  endif()
  set(name "${CMAKE_MATCH_1}")
  set(version "${CMAKE_MATCH_3}")
  list(FIND names "${name}" at)
  if(at EQUAL -1)
    list(APPEND names "${name}")
    set("least_${name}" "${version}")
  elseif(version)
    set(known "${least_${name}}")
    if(known)
      execute_process(COMMAND dpkg --compare-versions "${version}" gt "${known}" RESULT_VARIABLE older)
    endif()
    if(NOT known OR older EQUAL 0)
      set("least_${name}" "${version}")
    endif()
  endif()
endforeach()

set(depends "")
foreach(name IN LISTS names)
  if(least_${name})
    list(APPEND depends "${name} (>= ${least_${name}})")
  else()
    list(APPEND depends "${name}")
  endif()
endforeach()
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS ${depends})
