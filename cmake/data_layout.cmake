# The game looks for sprites/, sounds/ and fonts/ beside its program, then in
# <prefix>/share/trayrush found from the program's folder, then in the prefix it was built for.
# The build tree gets the same layout beside build/trayrush: the generated sounds are already
# there, the art is linked in (so changed art shows without a rebuild).
include(GNUInstallDirs)

set(TRAYRUSH_DATA_SUBDIR "${CMAKE_INSTALL_DATADIR}/trayrush")
target_compile_definitions(trayrush_app PUBLIC
  TRAYRUSH_INSTALLED_DATA_DIR="${CMAKE_INSTALL_FULL_DATADIR}/trayrush")

if(NOT EXISTS "${CMAKE_BINARY_DIR}/sprites")
  file(CREATE_LINK "${CMAKE_SOURCE_DIR}/assets/sprites" "${CMAKE_BINARY_DIR}/sprites" SYMBOLIC)
endif()

# The lettering's face comes from fontconfig where there is one.
pkg_check_modules(FONTCONFIG IMPORTED_TARGET fontconfig)
if(FONTCONFIG_FOUND)
  target_link_libraries(trayrush_sdl PUBLIC PkgConfig::FONTCONFIG)
  target_compile_definitions(trayrush_sdl PUBLIC TRAYRUSH_HAVE_FONTCONFIG=1)
endif()
