# The server's load figures: trayrush_server_bench (bench/server/).
file(GLOB SERVER_BENCH_SOURCES CONFIGURE_DEPENDS bench/server/*.cpp)
add_executable(trayrush_server_bench ${SERVER_BENCH_SOURCES}
  tests/server/harness/api_client.cpp tests/server/harness/day_player.cpp
  tests/server/harness/server_process.cpp tests/support/autoplay.cpp)
target_include_directories(trayrush_server_bench PRIVATE bench/server tests/server tests)
target_link_libraries(trayrush_server_bench PRIVATE trayrush_server_lib trayrush_app
  benchmark::benchmark)
target_compile_definitions(trayrush_server_bench PRIVATE
  TRAYRUSH_SERVER="$<TARGET_FILE:trayrush-server>" TRAYRUSH_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
add_dependencies(trayrush_server_bench trayrush-server)
