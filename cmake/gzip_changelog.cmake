# SPDX-License-Identifier: MIT
# Run by CPack after staging the install tree: compress the changelog as
# Debian packages ship it, usr/share/doc/lunari/changelog.gz (gzip -9n: best
# compression, no name or time stamp, so the package is reproducible).
file(GLOB_RECURSE changelogs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/*/changelog")
foreach(changelog IN LISTS changelogs)
  execute_process(COMMAND gzip -9nf "${changelog}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip failed on ${changelog}")
  endif()
endforeach()
