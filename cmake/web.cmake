# The browser build (emcmake). The SDL libraries come prebuilt from script/web-libs, linked by
# path: a bare -lSDL2 would make emcc fetch its own ports, which fails offline. The header-only
# libraries come from the host, each behind its own include folder so that the host's C headers
# never shadow emscripten's. The sounds come from a native run of the generator (script/web).
set(TRAYRUSH_WEB_LIBS "" CACHE PATH "Install prefix of the SDL libraries built for emscripten")
set(TRAYRUSH_WEB_SOUNDS "" CACHE PATH "Native build folder holding sounds/ and generated/")
set(TRAYRUSH_WEB_OUT "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where the site is assembled")
set(TRAYRUSH_WEB_SHOTS "" CACHE PATH "Folder of the manifest's screenshots (script/web-shots)")
set(TRAYRUSH_WEB_OGG_QUALITY 3 CACHE STRING "oggenc quality of the shipped sounds")
# The command line's parser reports bad arguments by throwing; catching costs 0.23 MB of wasm
# (45 KB gzipped).
option(TRAYRUSH_WEB_EXCEPTIONS "Catch C++ exceptions in the browser build" ON)
foreach(required TRAYRUSH_WEB_LIBS TRAYRUSH_WEB_SOUNDS TRAYRUSH_WEB_SHOTS)
  if(NOT IS_DIRECTORY "${${required}}")
    message(FATAL_ERROR "${required} must name a folder (script/web sets it)")
  endif()
endforeach()

# Optimised links run emscripten's JavaScript tools, which need Debian's node modules; set here
# too so that a plain ninja in the build folder links.
set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND}" -E env NODE_PATH=/usr/share/nodejs)

# Nothing but the game itself runs in the browser.
set(TRAYRUSH_TESTS OFF)
set(TRAYRUSH_BENCH OFF)

if(TRAYRUSH_WEB_EXCEPTIONS)
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
endif()

function(trayrush_web_library name file)
  if(NOT EXISTS "${TRAYRUSH_WEB_LIBS}/lib/${file}")
    message(FATAL_ERROR "${TRAYRUSH_WEB_LIBS}/lib/${file} is missing: run script/web")
  endif()
  add_library(${name} STATIC IMPORTED)
  set_target_properties(${name} PROPERTIES
    IMPORTED_LOCATION "${TRAYRUSH_WEB_LIBS}/lib/${file}"
    INTERFACE_INCLUDE_DIRECTORIES "${TRAYRUSH_WEB_LIBS}/include/SDL2;${TRAYRUSH_WEB_LIBS}/include"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
trayrush_web_library(trayrush_web_freetype libfreetype.a)
trayrush_web_library(SDL2::SDL2 libSDL2.a)
trayrush_web_library(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2)
trayrush_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2)
trayrush_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a SDL2::SDL2 trayrush_web_freetype)

# A host header (or header folder) linked into a private include folder.
set(TRAYRUSH_HOST_HEADERS "${CMAKE_BINARY_DIR}/host-headers")
function(trayrush_host_header target header)
  string(MAKE_C_IDENTIFIER "${target}" id)
  # The cross toolchain leaves the host's folders out of every search: name them.
  find_path(TRAYRUSH_HOST_${id} NAMES "${header}" PATHS /usr/local/include /usr/include
    NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  string(REGEX REPLACE "/.*" "" top "${header}")
  set(dir "${TRAYRUSH_HOST_HEADERS}/${id}")
  file(MAKE_DIRECTORY "${dir}")
  file(CREATE_LINK "${TRAYRUSH_HOST_${id}}/${top}" "${dir}/${top}" SYMBOLIC)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${dir}")
endfunction()
trayrush_host_header(CLI11::CLI11 CLI/CLI.hpp)
trayrush_host_header(nlohmann_json::nlohmann_json nlohmann/json.hpp)
trayrush_host_header(trayrush_tweeny tweeny/easing.h)
trayrush_host_header(trayrush_simpleini_headers SimpleIni.h)

# Debian's SimpleIni keeps its template bodies for its shared library; one file supplies them.
add_library(trayrush_simpleini STATIC "${CMAKE_SOURCE_DIR}/cmake/simpleini_bodies.cpp")
target_link_libraries(trayrush_simpleini PUBLIC trayrush_simpleini_headers)
target_compile_definitions(trayrush_simpleini PUBLIC SI_NO_CONVERSION)
add_library(PkgConfig::SIMPLEINI ALIAS trayrush_simpleini)

# Sounds: the native generator's WAVs, encoded to Ogg Vorbis for a small download.
set(TRAYRUSH_WEB_PACK "${CMAKE_BINARY_DIR}/pack")
file(GLOB web_wavs CONFIGURE_DEPENDS "${TRAYRUSH_WEB_SOUNDS}/sounds/*.wav")
if(NOT web_wavs)
  message(FATAL_ERROR "no sounds in ${TRAYRUSH_WEB_SOUNDS}/sounds: run script/web")
endif()
find_program(OGGENC oggenc REQUIRED)
set(web_oggs "")
foreach(wav IN LISTS web_wavs)
  get_filename_component(stem "${wav}" NAME_WE)
  set(ogg "${TRAYRUSH_WEB_PACK}/sounds/${stem}.ogg")
  add_custom_command(OUTPUT "${ogg}"
    COMMAND "${OGGENC}" -Q -q "${TRAYRUSH_WEB_OGG_QUALITY}" -o "${ogg}" "${wav}"
    DEPENDS "${wav}" VERBATIM)
  list(APPEND web_oggs "${ogg}")
endforeach()
add_custom_target(sound_assets DEPENDS ${web_oggs})
add_library(sound_lengths INTERFACE)
target_include_directories(sound_lengths INTERFACE "${TRAYRUSH_WEB_SOUNDS}/generated")

# The packed file system has the layout of an unpacked copy: the program's folder, where the game
# looks first, is "/" in the browser.
find_file(TRAYRUSH_WEB_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# Link flags of the page's program: trayrush.js + trayrush.wasm + trayrush.data (the page itself
# is ours, in web/, and emcc's HTML output is not used).
function(trayrush_web_program target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_compile_definitions(trayrush_app PUBLIC TRAYRUSH_INSTALLED_DATA_DIR="/share/trayrush")
  add_dependencies(${target} sound_assets)
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/cmake/web_library.js"
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=trayrush_sdl_helpers
    -sENVIRONMENT=web
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/sprites@/sprites"
    "SHELL:--preload-file ${TRAYRUSH_WEB_PACK}/sounds@/sounds"
    "SHELL:--preload-file ${TRAYRUSH_WEB_FONT}@/fonts/Quicksand-Bold.ttf"
    "SHELL:--preload-file ${TRAYRUSH_LOCALE_DIR}@/locale")
  add_dependencies(${target} catalogues)
  # Relinks when an asset changes; the glob only sees files present at configure time.
  file(GLOB_RECURSE sprite_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/sprites/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${sprite_files} ${web_oggs}
    "${CMAKE_SOURCE_DIR}/cmake/web_library.js")
  add_custom_target(web_site ALL
    COMMAND "${CMAKE_SOURCE_DIR}/script/web-pack" "$<TARGET_FILE_DIR:${target}>"
      "${TRAYRUSH_WEB_OUT}" "${TRAYRUSH_WEB_SHOTS}"
    DEPENDS ${target} "${TRAYRUSH_WEB_SHOTS}/wide.png" "${TRAYRUSH_WEB_SHOTS}/narrow.png"
    COMMENT "Assembling the site in ${TRAYRUSH_WEB_OUT}"
    VERBATIM)
endfunction()
