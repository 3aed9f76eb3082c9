# `cpack -G DEB` (see script/package): trayrush_<version>_<arch>.deb. dpkg-shlibdeps works out
# the libraries the program links; the font is a package of its own unless it is shipped.
if(EMSCRIPTEN)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trayrush)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Tray Rush developers")
set(CPACK_PACKAGE_CONTACT "Tray Rush developers <trayrush@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "restaurant time-management game")
# Lines kept under 80 columns, as the package tools show them.
set(CPACK_PACKAGE_DESCRIPTION "You are the waitress of a small restaurant: seat the customers, load
your tray from the dish stations, serve their orders and collect the coins
before the clock runs out. Twenty days of rising difficulty, new recipes on
the way.")
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TRAYRUSH_STORE_LINK}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(NOT TRAYRUSH_SHIP_FONT)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand")
endif()
set(CPACK_STRIP_FILES ON)
include(CPack)
