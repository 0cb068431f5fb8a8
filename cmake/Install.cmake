# What `cmake --install` puts where, by the desktop's conventions: the game
# and the lab in games/, where Debian puts games, everything the game reads in
# share/varzelan/ (found from games/ through ../share/varzelan), the menu
# entry, the icon in each size of the icon theme, the AppStream metadata, the
# man pages and the copyright file. tools/package.sh makes a Debian package
# of it with CPack, which adds what only a Debian package carries (the
# component `debian`, left out of a plain install): the changelog Debian
# keeps and lintian's overrides.
install(TARGETS varzelan varzelan-lab RUNTIME DESTINATION ${VZ_INSTALL_GAMESDIR})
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
install(FILES ${VZ_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The package's maintainer, in the package and its changelog.
set(VZ_MAINTAINER "Varzelan <contato@varzelan.example.org>")
# The changelog, as Debian keeps a package's: made from the release notes,
# gzip'd.
set(VZ_CHANGELOG ${CMAKE_BINARY_DIR}/package/changelog.Debian.gz)
add_custom_command(OUTPUT ${VZ_CHANGELOG}
  COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/package_docs.py changelog
    ${PROJECT_SOURCE_DIR}/docs/releases.md ${VZ_CHANGELOG} ${VZ_VERSION} ${VZ_VERSION}-1
    ${VZ_VERSION_RFC2822} ${VZ_MAINTAINER}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/package_docs.py ${PROJECT_SOURCE_DIR}/docs/releases.md
    ${VZ_GENERATED_DIR}/varzelan_version.h
  VERBATIM)
# The man pages, section 6 (games); varzelan-lab's lists the commands as the
# program's own --help gives them.
set(VZ_MAN_GAME ${CMAKE_BINARY_DIR}/package/varzelan.6.gz)
set(VZ_MAN_LAB ${CMAKE_BINARY_DIR}/package/varzelan-lab.6.gz)
add_custom_command(OUTPUT ${VZ_MAN_GAME}
  COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/package_docs.py manpage
    ${PROJECT_SOURCE_DIR}/debian/varzelan.6.in ${VZ_MAN_GAME} ${VZ_VERSION} ${VZ_VERSION_DATE}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/package_docs.py ${PROJECT_SOURCE_DIR}/debian/varzelan.6.in
    ${VZ_GENERATED_DIR}/varzelan_version.h
  VERBATIM)
add_custom_command(OUTPUT ${VZ_MAN_LAB}
  COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/package_docs.py manpage
    ${PROJECT_SOURCE_DIR}/debian/varzelan-lab.6.in ${VZ_MAN_LAB} ${VZ_VERSION} ${VZ_VERSION_DATE}
    $<TARGET_FILE:varzelan-lab>
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/package_docs.py ${PROJECT_SOURCE_DIR}/debian/varzelan-lab.6.in
    varzelan-lab
  VERBATIM)
add_custom_target(vz_package_docs ALL
  DEPENDS ${VZ_METAINFO} ${VZ_CHANGELOG} ${VZ_MAN_GAME} ${VZ_MAN_LAB})
install(FILES ${VZ_MAN_GAME} ${VZ_MAN_LAB} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/varzelan)
install(FILES ${VZ_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/varzelan
  COMPONENT debian EXCLUDE_FROM_ALL)
# The tags lintian reports that stand for a reason, with the reason.
install(FILES ${PROJECT_SOURCE_DIR}/debian/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME varzelan
  COMPONENT debian EXCLUDE_FROM_ALL)
install(DIRECTORY ${VZ_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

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
# One package of the program's files and of the Debian ones.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)
# Files and folders owned by root, whatever the user who built them.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VZ_MAINTAINER})
# Debian's place for games, /usr/games, holds the programs.
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps (tools/package.sh). What the
# programs read at run time is named here: the fonts the screens ask for by
# name (platform/app.cpp, loadFonts): Tahoma by Wine's face of its metrics
# (fonts-wine), Arial, Arial Narrow, Times New Roman and Courier New by the
# Liberation faces (fonts-liberation; fonts-liberation2 has no narrow face),
# Arial Black's and Verdana's stand-ins and the fallback by DejaVu
# (fonts-dejavu-core). Qt's X11 platform plugin and its JPEG and GIF readers
# come with libqt6gui6, and the sound effects' player with libqt6multimedia6,
# both among the libraries. The manual (and the home page's links) opens in
# the desktop's program for pages through xdg-open (xdg-utils), as Debian's
# packages that open files ask for it. Sound needs a server to play on:
# recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-liberation, fonts-dejavu-core, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pipewire-pulse | pulseaudio")
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/CPackOptions.cmake)
include(CPack)
