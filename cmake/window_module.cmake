# The window module: every front end that opens a window, with the SDL platform and the painter,
# as a shared module that the game loads only when it needs a window. A headless run then starts
# without SDL, SDL_image, SDL_ttf, SDL_mixer and the eighty libraries they bring.
#
# The module holds only the SDL side; it calls the game, the engine and the session in the
# program itself, which exports them. The program links every layer whole, so whatever the module
# calls is there even where the headless game never calls it.
include(GNUInstallDirs)

set(TRAYRUSH_MODULE_DIR "${CMAKE_INSTALL_LIBDIR}/trayrush")
set(TRAYRUSH_WINDOW_MODULE "trayrush-window.so")
set(TRAYRUSH_AUDIO_MODULE "trayrush-audio.so")

set_target_properties(trayrush_window trayrush_sdl trayrush_sdl_audio PROPERTIES
  POSITION_INDEPENDENT_CODE ON)
add_library(trayrush_window_module MODULE
  $<TARGET_OBJECTS:trayrush_window> $<TARGET_OBJECTS:trayrush_sdl> src/app/sound/from_module.cpp)
set_target_properties(trayrush_window_module PROPERTIES
  PREFIX "" OUTPUT_NAME trayrush-window LINKER_LANGUAGE CXX)
target_include_directories(trayrush_window_module PRIVATE
  "${CMAKE_SOURCE_DIR}/src")
target_compile_definitions(trayrush_window_module PRIVATE
  TRAYRUSH_AUDIO_MODULE="${TRAYRUSH_AUDIO_MODULE}")
target_link_libraries(trayrush_window_module PRIVATE
  SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf)
if(FONTCONFIG_FOUND)
  target_link_libraries(trayrush_window_module PRIVATE PkgConfig::FONTCONFIG)
endif()

# The sound output and SDL_mixer with the forty libraries it brings, loaded by the window module
# (from its own folder) once the first frame is up. It calls the window module's and the program's
# code, which are loaded before it.
add_library(trayrush_audio_module MODULE
  $<TARGET_OBJECTS:trayrush_sdl_audio> src/app/sound/module_entry.cpp)
set_target_properties(trayrush_audio_module PROPERTIES
  PREFIX "" OUTPUT_NAME trayrush-audio LINKER_LANGUAGE CXX)
target_include_directories(trayrush_audio_module PRIVATE
  "${CMAKE_SOURCE_DIR}/src")
target_link_libraries(trayrush_audio_module PRIVATE SDL2::SDL2 SDL2_mixer::SDL2_mixer)

set_target_properties(trayrush PROPERTIES ENABLE_EXPORTS ON)
foreach(layer trayrush_app trayrush_screens trayrush_shop trayrush_restaurant trayrush_audio
    trayrush_core trayrush_engine trayrush_platform)
  set_property(TARGET trayrush PROPERTY LINK_LIBRARY_OVERRIDE_${layer} WHOLE_ARCHIVE)
endforeach()
add_dependencies(trayrush trayrush_window_module trayrush_audio_module)

# Where the program finds the module: beside itself in the build tree, else from its own folder
# to the installed library folder. Never through a search path that someone else could set.
file(RELATIVE_PATH module_from_bin "${CMAKE_INSTALL_FULL_BINDIR}"
  "${CMAKE_INSTALL_FULL_LIBDIR}/trayrush")
set_source_files_properties(src/app/module_loader.cpp PROPERTIES COMPILE_DEFINITIONS
  "TRAYRUSH_WINDOW_MODULE=\"${TRAYRUSH_WINDOW_MODULE}\";TRAYRUSH_MODULE_FROM_BIN=\"${module_from_bin}\"")
