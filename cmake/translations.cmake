# The catalogues: each po/<code>.po of po/LINGUAS compiled to locale/<code>.mo beside the program,
# and the pseudo-locale en@long made from the template, for the tests and a look at the layout.
find_program(MSGFMT msgfmt REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

file(STRINGS "${CMAKE_SOURCE_DIR}/po/LINGUAS" TRAYRUSH_LANGUAGES REGEX "^[^#]")
set(TRAYRUSH_LOCALE_DIR "${CMAKE_BINARY_DIR}/locale")
set(catalogues)
foreach(code IN LISTS TRAYRUSH_LANGUAGES)
  set(mo "${TRAYRUSH_LOCALE_DIR}/${code}.mo")
  add_custom_command(OUTPUT "${mo}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${TRAYRUSH_LOCALE_DIR}"
    COMMAND "${MSGFMT}" --check -o "${mo}" "${CMAKE_SOURCE_DIR}/po/${code}.po"
    DEPENDS "${CMAKE_SOURCE_DIR}/po/${code}.po" VERBATIM)
  list(APPEND catalogues "${mo}")
endforeach()

set(long_po "${CMAKE_BINARY_DIR}/po/en@long.po")
set(long_mo "${TRAYRUSH_LOCALE_DIR}/en@long.mo")
add_custom_command(OUTPUT "${long_mo}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/po" "${TRAYRUSH_LOCALE_DIR}"
  COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/tools/translations/pseudo_locale.py"
          "${CMAKE_SOURCE_DIR}/po/trayrush.pot" "${long_po}"
  COMMAND "${MSGFMT}" --check -o "${long_mo}" "${long_po}"
  DEPENDS "${CMAKE_SOURCE_DIR}/po/trayrush.pot"
          "${CMAKE_SOURCE_DIR}/tools/translations/pseudo_locale.py"
          "${CMAKE_SOURCE_DIR}/tools/translations/po.py" VERBATIM)
list(APPEND catalogues "${long_mo}")

add_custom_target(catalogues ALL DEPENDS ${catalogues})
