# The Debian package: `cpack -G DEB` in the build folder. Its dependencies are the
# shared libraries' packages (found by dpkg-shlibdeps) plus what the program loads at
# run time without linking it: Qt's platform plugins, the TLS library every download
# needs, and the fonts the window's texts are drawn with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hearthyard)
set(CPACK_PACKAGE_VENDOR "Hearthyard developers")
set(CPACK_PACKAGE_CONTACT "Hearthyard developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Host Minecraft Java Edition servers on your own computer")
set(CPACK_PACKAGE_DESCRIPTION
  "Hearthyard creates, runs and looks after Minecraft Java Edition dedicated servers on
your own computer, without a command line: vanilla and modpack servers with a portable
Java runtime each, their console and live status, backups, and guides for letting
friends connect.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${HY_WEB_BASE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(HY_DEB_RUNTIME_DEPENDS qt6-qpa-plugins libssl3 ${HY_FONT_PACKAGES})
list(JOIN HY_DEB_RUNTIME_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# A Wayland session shows the window natively with it, through XWayland without.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
include(CPack)
