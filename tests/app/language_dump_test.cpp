// The player's language is presentation: the recorded scripts dump byte for byte the same in
// every language, the pseudo-locale included.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/game_world.hpp"

namespace {

const std::filesystem::path kGolden = std::filesystem::path(TRAYRUSH_FIXTURES) / "golden";

std::string text_of(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string args_of(const std::string& script) {
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("# args: ", 0) == 0) return line.substr(8);
  }
  return {};
}

std::string output_of(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 65536> buffer;
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  ::pclose(pipe);
  return out;
}

TEST(LanguageDump, EveryLanguageDumpsTheRecordedGame) {
  for (const char* script_name : {"menu", "day5"}) {
    const auto script = kGolden / (std::string(script_name) + ".script");
    const std::string want = text_of(kGolden / (std::string(script_name) + ".dumps"));
    ASSERT_FALSE(want.empty()) << script_name;
    for (const char* lang : {"de", "pt_BR", "en@long"}) {
      testing_support::TempDir dir;
      const std::string command = std::string(TRAYRUSH_BINARY) + " --headless --script " +
                                  script.string() + " " + args_of(text_of(script)) + " --lang " +
                                  lang + " --data-dir " + dir.path().string() + " 2>/dev/null";
      EXPECT_TRUE(output_of(command) == want) << script_name << " in " << lang;
    }
  }
}

}  // namespace
