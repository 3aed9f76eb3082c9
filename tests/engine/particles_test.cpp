// Bursts move only when looked at: what a look finds must be what moving every step gives.
#include <gtest/gtest.h>

#include <vector>

#include "engine/particles.hpp"

namespace {

std::vector<engine::ParticleDraw> drawn(const engine::Particles& p) {
  std::vector<engine::ParticleDraw> out;
  p.draw(out);
  return out;
}

void expect_same(const std::vector<engine::ParticleDraw>& a,
                 const std::vector<engine::ParticleDraw>& b, int step) {
  ASSERT_EQ(a.size(), b.size()) << "step " << step;
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].x, b[i].x) << "step " << step;
    EXPECT_EQ(a[i].y, b[i].y) << "step " << step;
    EXPECT_EQ(a[i].radius, b[i].radius) << "step " << step;
    EXPECT_EQ(a[i].alpha, b[i].alpha) << "step " << step;
  }
}

TEST(Particles, ALateLookFindsWhatALookEveryStepFinds) {
  engine::Particles watched, now_and_then, once;
  // Bursts at steps 0, 10 and 70 (after every spark of the first two has gone).
  const auto burst = [](engine::Particles& p, int step) {
    if (step == 0) p.firework(100, 100, engine::BurstSize::Large, 0xFF0000);
    if (step == 10) p.ring(200, 50, engine::BurstSize::Medium, 0x00FF00);
    if (step == 70) p.firework(300, 300, engine::BurstSize::Small, 0x0000FF);
  };
  for (int step = 0; step < 120; ++step) {
    for (auto* p : {&watched, &now_and_then, &once}) {
      burst(*p, step);
      p->advance();
    }
    const auto now = drawn(watched);
    if (step % 17 == 5 || step == 11 || step == 119) expect_same(now, drawn(now_and_then), step);
    // Never looked at until the last burst: the first one's sparks were never seen.
    if (step == 75) expect_same(now, drawn(once), step);
  }
  EXPECT_EQ(watched.count(), 0u);
  EXPECT_EQ(now_and_then.count(), 0u);
}

}  // namespace
