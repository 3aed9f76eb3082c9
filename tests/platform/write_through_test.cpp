// Every save reaches the browser's storage at once: the hook follows each write of the saved
// file and of the services' file, and a run without a hook saves exactly as before.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/ini_storage.hpp"
#include "platform/local_services.hpp"
#include "platform/write_through.hpp"
#include "support/game_world.hpp"

namespace {

TEST(WriteThroughTest, TheHookRunsOnlyAfterTheFileIsWritten) {
  testing_support::TempDir dir;
  platform::IniStorage file(dir.path(), nullptr);
  std::string seen;
  // The hook reads the file at the moment it is called, so a call made before the write would find
  // no vc in it.
  platform::WriteThroughStorage storage(file, [&] {
    std::ifstream in(dir.path() / "velorkan.ini");
    seen.assign(std::istreambuf_iterator<char>(in), {});
  });
  storage.open("velorkan.ini");
  storage.write("data", "vc", 3);
  // write() alone must not call the hook; that waits for close().
  EXPECT_TRUE(seen.empty());
  storage.close();
  EXPECT_NE(seen.find("vc"), std::string::npos);
}

TEST(WriteThroughTest, ServicesCallTheHookForEachPostThatIsKept) {
  testing_support::TempDir dir;
  // The enabled round goes first and leaves its file behind, so the disabled one shows that stored
  // achievements are not offered either.
  for (const bool enabled : {true, false}) {
    platform::LocalServices local(dir.path() / "services.ini", enabled, nullptr);
    int saves = 0;
    platform::WriteThroughServices services(local, [&] { ++saves; });
    services.sign_in();
    services.post_achievement("ach_recipe4", 100);
    services.post_score("lb_total_score", 2375);
    // Signing in is not counted as a save, so the two posts make 2.
    EXPECT_EQ(saves, enabled ? 2 : 0);
    EXPECT_EQ(services.achievements().size(), enabled ? 1u : 0u);
  }
}

TEST(WriteThroughTest, ASessionCallsItsHookWhenTheBootSavesTheLaunch) {
  testing_support::TempDir dir;
  platform::headless::SilentAudio audio;
  platform::headless::QuietDevice device;
  platform::headless::StreamLog log(false);
  app::SessionSettings settings;
  settings.data_dir = dir.path();
  int saves = 0;
  settings.after_save = [&] {
    // Only a call that finds the file already there is counted.
    if (std::filesystem::exists(dir.path() / "velorkan.ini")) ++saves;
  };
  app::Session session(settings, &audio, &device, &log);
  session.boot();
  for (int i = 0; i < 10; ++i) session.world().step();
  // The boot may save more than once, so only the minimum is fixed.
  EXPECT_GE(saves, 1);
}

}  // namespace
