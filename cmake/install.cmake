# `cmake --install`: the program, its data, and what a Linux desktop expects of a game (menu
# entry, icons, AppStream metainfo, man page). The icons and the screenshot are made at build
# time: the icons from our art with rsvg-convert, the screenshot by the game's own `shot`.
if(EMSCRIPTEN)
  return()
endif()

set(TRAYRUSH_APP_ID "com.example.trayrush" CACHE STRING
  "Reverse-DNS application id: desktop entry, icon and metainfo names")
set(TRAYRUSH_SCREENSHOT_URL "${TRAYRUSH_STORE_LINK}/screenshots/floor.png" CACHE STRING
  "Web address of the metainfo screenshot (the package ships the same file)")
set(TRAYRUSH_RELEASE_DATE "2026-12-24")
set(TRAYRUSH_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(TRAYRUSH_INSTALLED_DATA_DIR "${CMAKE_INSTALL_FULL_DATADIR}/trayrush")
# The kept and shared days: the desktop opens a replay file with the game, which watches it.
set(TRAYRUSH_REPLAY_MIME "application/x-trayrush-replay")

set(dist "${CMAKE_SOURCE_DIR}/dist")
set(out "${CMAKE_BINARY_DIR}/dist")
set(icon_svg "${CMAKE_SOURCE_DIR}/assets/icon/trayrush.svg")

configure_file("${dist}/trayrush.desktop.in" "${out}/english/${TRAYRUSH_APP_ID}.desktop" @ONLY)
configure_file("${dist}/trayrush.metainfo.xml.in" "${out}/english/${TRAYRUSH_APP_ID}.metainfo.xml"
  @ONLY)
# The menu entry's and the metainfo's words in every language of po/LINGUAS, merged the standard
# way (Name[es]=..., <summary xml:lang="es">).
file(GLOB language_pos CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/po/*.po")
add_custom_command(OUTPUT "${out}/${TRAYRUSH_APP_ID}.desktop"
  COMMAND "${MSGFMT}" --desktop -d "${CMAKE_SOURCE_DIR}/po"
          --template "${out}/english/${TRAYRUSH_APP_ID}.desktop" -o "${out}/${TRAYRUSH_APP_ID}.desktop"
  DEPENDS "${out}/english/${TRAYRUSH_APP_ID}.desktop" ${language_pos}
          "${CMAKE_SOURCE_DIR}/po/LINGUAS" VERBATIM)
add_custom_command(OUTPUT "${out}/${TRAYRUSH_APP_ID}.metainfo.xml"
  COMMAND "${MSGFMT}" --xml -d "${CMAKE_SOURCE_DIR}/po"
          --template "${out}/english/${TRAYRUSH_APP_ID}.metainfo.xml"
          -o "${out}/${TRAYRUSH_APP_ID}.metainfo.xml"
  DEPENDS "${out}/english/${TRAYRUSH_APP_ID}.metainfo.xml" ${language_pos}
          "${CMAKE_SOURCE_DIR}/po/LINGUAS" VERBATIM)
configure_file("${dist}/trayrush.6.in" "${out}/trayrush.6" @ONLY)
configure_file("${dist}/trayrush-replay.xml.in" "${out}/${TRAYRUSH_APP_ID}.xml" @ONLY)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(GZIP gzip REQUIRED)

set(made)
foreach(size IN LISTS TRAYRUSH_ICON_SIZES)
  set(png "${out}/icons/${size}x${size}/${TRAYRUSH_APP_ID}.png")
  add_custom_command(OUTPUT "${png}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${out}/icons/${size}x${size}"
    COMMAND "${RSVG_CONVERT}" -w ${size} -h ${size} -o "${png}" "${icon_svg}"
    DEPENDS "${icon_svg}" VERBATIM)
  list(APPEND made "${png}")
  install(FILES "${png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()

# Debian keeps man pages compressed; -n leaves the time out so rebuilds give the same bytes.
add_custom_command(OUTPUT "${out}/trayrush.6.gz"
  COMMAND "${GZIP}" -9nkf "${out}/trayrush.6"
  DEPENDS "${out}/trayrush.6" VERBATIM)
list(APPEND made "${out}/trayrush.6.gz" "${out}/${TRAYRUSH_APP_ID}.desktop"
  "${out}/${TRAYRUSH_APP_ID}.metainfo.xml")

file(GLOB_RECURSE art CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/sprites/*.svg")
set(shot "${out}/screenshots/floor.png")
set(shot_script "${out}/floor_shot.script")
set(SHOT "${shot}")
configure_file("${dist}/floor_shot.script" "${shot_script}" @ONLY)
add_custom_command(OUTPUT "${shot}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${out}/screenshots" "${out}/shot_save"
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
          $<TARGET_FILE:trayrush> --script "${shot_script}" --seed 1 --day 1
          --data-dir "${out}/shot_save" --services off > "${out}/screenshot.log" 2>&1
  DEPENDS trayrush trayrush_window_module trayrush_audio_module sound_assets "${shot_script}" ${art} "${CMAKE_SOURCE_DIR}/assets/sprites/captions.def"
  COMMENT "Taking the store screenshot with the game's shot command")
list(APPEND made "${shot}")

add_custom_target(desktop_files ALL DEPENDS ${made})

install(TARGETS trayrush RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(TARGETS trayrush_window_module trayrush_audio_module
  LIBRARY DESTINATION "${TRAYRUSH_MODULE_DIR}")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/sprites/" DESTINATION "${TRAYRUSH_DATA_SUBDIR}/sprites"
  FILES_MATCHING PATTERN "*.svg" PATTERN "captions.def")
install(DIRECTORY "${CMAKE_BINARY_DIR}/sounds/" DESTINATION "${TRAYRUSH_DATA_SUBDIR}/sounds"
  FILES_MATCHING PATTERN "*.wav")
# The players' languages; the pseudo-locale is the tests'.
install(DIRECTORY "${TRAYRUSH_LOCALE_DIR}/" DESTINATION "${TRAYRUSH_DATA_SUBDIR}/locale"
  FILES_MATCHING PATTERN "*.mo" PATTERN "en@long.mo" EXCLUDE)
install(FILES "${shot}" DESTINATION "${TRAYRUSH_DATA_SUBDIR}/screenshots")
install(FILES "${out}/${TRAYRUSH_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${out}/${TRAYRUSH_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${out}/${TRAYRUSH_APP_ID}.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages")
install(FILES "${icon_svg}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
  RENAME "${TRAYRUSH_APP_ID}.svg")
install(FILES "${out}/trayrush.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

# A package for a system without the font (or a fixed-layout front end) can carry the face:
# the game looks in <data>/fonts/ before asking fontconfig.
option(TRAYRUSH_SHIP_FONT "Install Quicksand Bold beside the data instead of depending on the system's" OFF)
if(TRAYRUSH_SHIP_FONT)
  find_file(TRAYRUSH_FONT_FILE Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand
    REQUIRED NO_DEFAULT_PATH)
  install(FILES "${TRAYRUSH_FONT_FILE}" DESTINATION "${TRAYRUSH_DATA_SUBDIR}/fonts")
  if(EXISTS /usr/share/doc/fonts-quicksand/copyright)
    install(FILES /usr/share/doc/fonts-quicksand/copyright DESTINATION "${TRAYRUSH_DATA_SUBDIR}/fonts"
      RENAME Quicksand-copyright)
  endif()
endif()
