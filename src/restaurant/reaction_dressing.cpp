// A served customer beams with hearts; an angry face gets a red burst behind it and a cross in
// front, so a wrong tray reads by its shape as well as its red.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/constants.hpp"
#include "restaurant/customers.hpp"
#include "restaurant/dressing.hpp"
#include "restaurant/names.hpp"

namespace restaurant {

namespace {
constexpr std::uint64_t kHappySteps = 45;  // the customer stays as long after paying
constexpr int kReactionDepth = 79;         // in front of the customer and the order bubble
// Beside the face, where a mismatch shows the angry face.
constexpr double kBesideX = 42, kBesideY = 92;
constexpr int kHearts = 3;
constexpr int kAngerDepth = 1;  // behind the angry face
// The cross sits on the angry face's lower edge, towards the customer, and grows with it.
constexpr double kCrossX = -24, kCrossY = 22;

class ReactionDressing final : public engine::Dresser {
 public:
  explicit ReactionDressing(const engine::SpriteCatalogue& sprites)
      : smile_(sprites.find("reaccion_feliz")),
        heart_(sprites.find("reaccion_corazon")),
        anger_(sprites.find("reaccion_enfado")),
        cross_(sprites.find("reaccion_cruz")) {}

  void dress(const engine::World& world, engine::Dressing& out) const override {
    for (int t = 0; t < core::kTables; ++t) happy(world, t, out);
    for (const engine::Object* face : world.all("cara_enfadada")) {
      if (!face->active() || !face->visible) continue;
      auto burst = picture(anger_, face->x, face->y, 0, face->alpha, face->xscale,
                           static_cast<double>(world.steps() % 360) * 2);
      out.add(face->depth + kAngerDepth, burst);
      out.add(face->depth - 1,
              picture(cross_, face->x + kCrossX * face->xscale, face->y + kCrossY * face->yscale, 0,
                      face->alpha, 0.6 + 0.4 * face->xscale));
    }
  }

  std::vector<Dressed> pictures() const override {
    return {{"cliente0", smile_},
            {"cliente0", heart_},
            {"cara_enfadada", anger_},
            {"cara_enfadada", cross_}};
  }

 private:
  // Money on the table while the customer's leaving timer runs its last 45 steps: just paid.
  void happy(const engine::World& world, int t, engine::Dressing& out) const {
    const engine::Object* customer = drawn(world, customer_kind(t));
    if (!customer) return;
    const int left = customer->timer(Customer::kLeaveTimer);
    if (left <= 0 || left > static_cast<int>(kHappySteps)) return;
    if (!world.exists(money_kind(t))) return;
    const auto age = kHappySteps - static_cast<std::uint64_t>(left);
    const double k = static_cast<double>(age) / kHappySteps;
    const double pop = std::min(1.0, static_cast<double>(age) / 8) * (1 + 0.15 * std::sin(k * 9));
    const double fade = k < 0.7 ? 1.0 : (1 - k) / 0.3;
    const double x = customer->x + kBesideX, y = customer->y - kBesideY;
    for (int h = 0; h < kHearts; ++h) {
      const double rise = age * 0.9 + h * 12;
      const double sway = std::sin((age + h * 11) * 0.2) * 6;
      out.add(kReactionDepth,
              picture(heart_, x + (h - 1) * 22 + sway, y - 22 - rise, 0, fade, h % 2 ? 1.0 : 0.85));
    }
    out.add(kReactionDepth, picture(smile_, x, y, 0, fade, pop));
  }

  engine::SpriteId smile_, heart_, anger_, cross_;
};
}  // namespace

std::unique_ptr<engine::Dresser> make_reaction_dressing(const engine::SpriteCatalogue& sprites) {
  return std::make_unique<ReactionDressing>(sprites);
}

}  // namespace restaurant
