# What `cmake --install` puts where, by the desktop's conventions: the game
# and the lab in bin/, everything the game reads in share/varzelan/ (found
# from bin/ through ../share/varzelan), the menu entry, the icon in each size
# of the icon theme and the AppStream metadata. tools/package.sh makes a
# Debian package of it with CPack.
install(TARGETS varzelan varzelan-lab RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(folder teams img sons)
  install(DIRECTORY ${VZ_BIN_DIR}/${folder} DESTINATION ${CMAKE_INSTALL_DATADIR}/varzelan
    PATTERN .worldgen-files EXCLUDE)
endforeach()
# The player's manual, where the board's welcome mail says it is.
install(FILES ${VZ_BIN_DIR}/manual.doc ${VZ_BIN_DIR}/manual.html
  DESTINATION ${CMAKE_INSTALL_DATADIR}/varzelan)
install(FILES ${PROJECT_SOURCE_DIR}/game/${VZ_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The metadata with its release list, from the release notes.
set(VZ_METAINFO ${CMAKE_BINARY_DIR}/package/${VZ_APP_ID}.metainfo.xml)
add_custom_command(OUTPUT ${VZ_METAINFO}
  COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/package_docs.py metainfo
    ${PROJECT_SOURCE_DIR}/docs/releases.md ${PROJECT_SOURCE_DIR}/game/${VZ_APP_ID}.metainfo.xml
    ${VZ_METAINFO} ${VZ_VERSION} ${VZ_VERSION_DATE}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/package_docs.py ${PROJECT_SOURCE_DIR}/docs/releases.md
    ${PROJECT_SOURCE_DIR}/game/${VZ_APP_ID}.metainfo.xml ${VZ_GENERATED_DIR}/varzelan_version.h
  VERBATIM)
add_custom_target(vz_package_docs ALL DEPENDS ${VZ_METAINFO})
install(FILES ${VZ_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varzelan)
set(CPACK_PACKAGE_VENDOR Varzelan)
set(CPACK_PACKAGE_VERSION ${VZ_VERSION})
set(CPACK_DEBIAN_PACKAGE_VERSION ${VZ_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "football club-management game")
set(CPACK_PACKAGE_DESCRIPTION
  "One to six managers run football clubs season after season in a world of\nclubs and national teams; every text of the game is in Brazilian Portuguese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Varzelan <varzelan@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries come from dpkg-shlibdeps; the fonts the game loads and Qt's
# desktop plugins are read at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, qt6-qpa-plugins")
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/CPackOptions.cmake)
include(CPack)
