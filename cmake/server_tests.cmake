# The server's tests start the real trayrush-server on SQLite, and on PostgreSQL when
# TRAYRUSH_TEST_POSTGRES names a scratch cluster (script/test starts one). Label: server.
file(GLOB_RECURSE SERVER_TEST_SOURCES CONFIGURE_DEPENDS tests/server/*.cpp)
# The game's bot plays the days the tests post, as a player would.
add_executable(trayrush_server_tests ${SERVER_TEST_SOURCES} tests/support/autoplay.cpp)
target_include_directories(trayrush_server_tests PRIVATE tests/server tests)
target_link_libraries(trayrush_server_tests PRIVATE trayrush_server_lib trayrush_app GTest::gtest
  GTest::gtest_main)
target_compile_definitions(trayrush_server_tests PRIVATE
  TRAYRUSH_SERVER="$<TARGET_FILE:trayrush-server>" TRAYRUSH_GAME="$<TARGET_FILE:trayrush>")
add_dependencies(trayrush_server_tests trayrush-server trayrush)
gtest_discover_tests(trayrush_server_tests DISCOVERY_TIMEOUT 60
  PROPERTIES TIMEOUT 600 LABELS server)


# The server is a root of its own: it never sees app/, and nothing below it sees the server.
trayrush_refused_includes("trayrush_server_lib app/focus.hpp" "trayrush_replay server/store.hpp"
  "trayrush_core server/api.hpp")
