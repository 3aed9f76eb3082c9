# trayrush-server: the online game services. A composition root of its own beside app/: it sees
# the game's core and the replay library, never app/.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(PQXX REQUIRED IMPORTED_TARGET libpqxx)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)

file(GLOB SERVER_SOURCES CONFIGURE_DEPENDS src/server/*.cpp)
list(REMOVE_ITEM SERVER_SOURCES "${CMAKE_SOURCE_DIR}/src/server/main.cpp")
trayrush_layer(trayrush_server_lib SOURCES ${SERVER_SOURCES} SEES platform engine core replay server)
target_link_libraries(trayrush_server_lib PUBLIC trayrush_replay PkgConfig::HTTPLIB
  PkgConfig::SQLITE PkgConfig::PQXX PkgConfig::SODIUM nlohmann_json::nlohmann_json CLI11::CLI11)
target_compile_definitions(trayrush_server_lib PRIVATE TRAYRUSH_VERSION="${PROJECT_VERSION}")
get_target_property(TRAYRUSH_SERVER_VIEW trayrush_server_lib TRAYRUSH_LAYER_VIEW)
target_include_directories(trayrush_server_lib INTERFACE "${TRAYRUSH_SERVER_VIEW}")

add_executable(trayrush-server src/server/main.cpp)
target_link_libraries(trayrush-server PRIVATE trayrush_server_lib)
