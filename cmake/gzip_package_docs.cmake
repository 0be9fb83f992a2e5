# SPDX-License-Identifier: MIT
# Run by CPack after staging the install tree: compress the man pages and the
# changelog as Debian packages ship them (gzip -9n: best compression, no name
# or time stamp, so the package is reproducible).
file(GLOB_RECURSE documents
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/man?/*.[1-9]"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/*/changelog"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/*/changelog.Debian"
     # one directory for each package when the packages are components
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/*/share/man/man?/*.[1-9]"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/*/share/doc/*/changelog"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/*/share/doc/*/changelog.Debian")
foreach(document IN LISTS documents)
  execute_process(COMMAND gzip -9nf "${document}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip failed on ${document}")
  endif()
endforeach()
