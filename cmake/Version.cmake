# The project's version, VZ_VERSION: PROJECT_VERSION (the release being
# prepared) at the commit tagged v<PROJECT_VERSION>; between releases the
# commit's number on its branch, its date and its hash follow a tilde,
# 0.9.0~git510.20261214.1a26aff, so that every newer build sorts above the
# older one for dpkg and all of them below the release itself. After a release
# is tagged, PROJECT_VERSION moves on to the next one. A source tree without
# git (or a shallow clone, whose commit count is short) gives PROJECT_VERSION
# alone.
#
# The version is written into varzelan_version.h (VZ_VERSION, VZ_VERSION_DATE:
# the commit's date, YYYY-MM-DD) for the programs that show it; the header
# changes only when the version does. VZ_VERSION_RFC2822 is the commit's date
# as the package's changelog writes it.
set(VZ_VERSION ${PROJECT_VERSION})
string(TIMESTAMP VZ_VERSION_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP VZ_VERSION_RFC2822 "%a, %d %b %Y %H:%M:%S +0000" UTC)
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
  macro(_vz_git out)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC LC_ALL=C ${GIT_EXECUTABLE} ${ARGN} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE ${out} OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _rc)
  endmacro()
  _vz_git(_shallow rev-parse --is-shallow-repository)
  _vz_git(_count rev-list --count HEAD)
  if(_rc EQUAL 0 AND NOT _shallow STREQUAL "true")
    _vz_git(VZ_VERSION_DATE log -1 --format=%cd --date=format-local:%Y-%m-%d)
    _vz_git(VZ_VERSION_RFC2822 log -1 --format=%cd
      "--date=format-local:%a, %d %b %Y %H:%M:%S +0000")
    _vz_git(_hash rev-parse --short=7 HEAD)
    _vz_git(_tag describe --exact-match --tags --match v${PROJECT_VERSION} HEAD)
    if(NOT _rc EQUAL 0)
      string(REPLACE "-" "" _day ${VZ_VERSION_DATE})
      set(VZ_VERSION ${PROJECT_VERSION}~git${_count}.${_day}.${_hash})
    endif()
  endif()
endif()
message(STATUS "Varzelan ${VZ_VERSION}")

set(VZ_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(CONFIGURE OUTPUT ${VZ_GENERATED_DIR}/varzelan_version.h CONTENT
"// Written by the build (cmake/Version.cmake).
#pragma once
#define VZ_VERSION \"${VZ_VERSION}\"
#define VZ_VERSION_DATE \"${VZ_VERSION_DATE}\"
")
# Link vz_version to include varzelan_version.h.
add_library(vz_version INTERFACE)
target_include_directories(vz_version INTERFACE ${VZ_GENERATED_DIR})
