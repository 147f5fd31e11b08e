# Installs the build into a staging folder (DESTDIR) as a package would, checks
# that every installed file is there, and runs the installed marvillons-batch
# on an installed example.
#   cmake -DBUILD_DIR=... -DSTAGE=... -DVERSION=... -P staged_install.cmake

file(REMOVE_RECURSE ${STAGE})
set(ENV{DESTDIR} ${STAGE}/root)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  RESULT_VARIABLE status OUTPUT_QUIET)
if(status)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(usr ${STAGE}/root/usr)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/installed_files.txt installed)
foreach(f ${installed})
  if(NOT EXISTS ${usr}/${f})
    message(FATAL_ERROR "not installed: /usr/${f}")
  endif()
endforeach()

execute_process(COMMAND ${usr}/bin/marvillons-batch --version
  OUTPUT_VARIABLE version RESULT_VARIABLE status)
if(status OR NOT version MATCHES "^marvillons-batch ${VERSION}\n")
  message(FATAL_ERROR "--version printed \"${version}\" (exit ${status}), not version ${VERSION}")
endif()

set(png ${STAGE}/chirp.png)
execute_process(
  COMMAND ${usr}/bin/marvillons-batch ${usr}/share/marvillons/examples/chirp.txt --png ${png}
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(status)
  message(FATAL_ERROR "the installed marvillons-batch failed (${status}): ${errors}")
endif()
file(READ ${png} signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${png} is not a PNG picture")
endif()
file(REMOVE_RECURSE ${STAGE})
