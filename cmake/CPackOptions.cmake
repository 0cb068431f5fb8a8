# Read by cpack when it runs. tools/package.sh hands in the programs' library
# dependencies, found by dpkg-shlibdeps on the two programs alone: CPack's own
# search runs `file` once for every packaged file, thousands of data files,
# which takes many minutes.
if(NOT "$ENV{VZ_DEB_LIBS}" STREQUAL "")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", $ENV{VZ_DEB_LIBS}")
endif()
