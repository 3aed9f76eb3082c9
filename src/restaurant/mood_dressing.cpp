// Customers show their patience: content, then glancing at the clock and drumming on the table,
// then angry in the bar's last quarter; one who leaves unpaid leaves angry, under a storm cloud
// when its patience ran out. The same character seated twice at once wears a neckerchief on the
// second copy, so the two are told apart.
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/constants.hpp"
#include "engine/scene_geometry.hpp"
#include "restaurant/customers.hpp"
#include "restaurant/dressing.hpp"
#include "restaurant/moods.hpp"
#include "restaurant/names.hpp"

namespace restaurant {

namespace {
constexpr int kCharacters = 16;
constexpr int kNeckerchiefs = 4;
constexpr int kEmoteDepth = 79;  // with the reactions, in front of the customer and the bubble
// The emote beside the head, the cloud above it (the bubble is hidden while it leaves).
constexpr double kEmoteX = 40, kEmoteY = 80;
constexpr double kCloudY = 112;
// Mood pictures: two frames each of impatient glancing left, impatient glancing right, angry.
constexpr int kGlanceLeftFrame = 0, kGlanceRightFrame = 2, kAngryFrame = 4;
constexpr double kAngryFaceOffsetX = 42;  // where a wrong serve puts its angry face

// The kinds of each table, found once: the walk runs after every step.
struct TableKinds {
  engine::KindId customer = -1, bar = -1, money = -1;
};

class MoodDressing final : public engine::Dresser {
 public:
  explicit MoodDressing(const engine::SpriteCatalogue& sprites)
      : clock_(sprites.find("animo_reloj")),
        vein_(sprites.find("animo_enfado")),
        cloud_(sprites.find("nube_tormenta")),
        neckerchief_(sprites.find("panuelo_gemelo")) {
    for (int k = 0; k < kCharacters; ++k) {
      const auto i = static_cast<size_t>(k);
      everyday_[i] = sprites.find("personaje" + std::to_string(k));
      moody_[i] = sprites.find("personaje" + std::to_string(k) + "_animo");
    }
  }

  void after_step(const engine::World& world) override {
    if (kinds_[0].customer < 0) {
      if (world.kind_id(customer_kind(0)) < 0) return;  // no floor in this game
      for (int t = 0; t < core::kTables; ++t) {
        kinds_[static_cast<size_t>(t)] = {world.kind_id(customer_kind(t)),
                                          world.kind_id(patience_bar_kind(t)),
                                          world.kind_id(money_kind(t))};
      }
    }
    for (int t = 0; t < core::kTables; ++t) watch(world, t);
  }

  void dress(const engine::World& world, engine::Dressing& out) const override {
    for (int t = 0; t < core::kTables; ++t) dress_table(world, t, out);
  }

  std::vector<Dressed> pictures() const override {
    std::vector<Dressed> out{{"cliente0", clock_},
                             {"cliente0", vein_},
                             {"cliente0", cloud_},
                             {"cliente0", neckerchief_}};
    for (const engine::SpriteId s : moody_) out.push_back({"cliente0", s});
    return out;
  }

 private:
  enum class Leaving { kNot, kPaid, kWrongServe, kOutOfPatience };

  struct Table {
    engine::ObjectId customer = engine::kNoObject;
    bool seated = false;
    bool money = false;
    bool paid = false;  // money came while it sat
    Leaving leaving = Leaving::kNot;
    int twin = 0;  // 0: the first of its look on the floor; k: the k-th neckerchief
  };

  void watch(const engine::World& world, int t) {
    Table& s = tables_[static_cast<size_t>(t)];
    const TableKinds& k = kinds_[static_cast<size_t>(t)];
    const engine::Object* c = world.first(k.customer);
    if (!c) {
      if (s.customer != engine::kNoObject) s = Table{};
      return;
    }
    if (c->id() != s.customer) s = Table{.customer = c->id()};  // a new day's floor
    // The table's customer kind is registered with the customer class.
    const bool seated = static_cast<const Customer*>(c)->seated();
    const bool money = world.exists(k.money);
    if (seated && !s.seated) {  // arrived
      s.paid = false;
      s.leaving = Leaving::kNot;
      s.twin = free_twin(world, t, *c);
    }
    if (seated && money && !s.money) s.paid = true;
    if (!seated && s.seated) s.leaving = why_leaving(world, s, *c);
    s.seated = seated;
    s.money = money;
  }

  Leaving why_leaving(const engine::World& world, const Table& s, const engine::Object& c) const {
    if (s.paid) return Leaving::kPaid;
    for (const engine::Object* face : world.all("cara_enfadada")) {
      if (face->x == c.x + kAngryFaceOffsetX) return Leaving::kWrongServe;
    }
    return Leaving::kOutOfPatience;
  }

  // The lowest neckerchief no other customer of the same look on the floor wears.
  int free_twin(const engine::World& world, int t, const engine::Object& c) const {
    std::array<bool, kNeckerchiefs + 1> taken{};
    for (int other = 0; other < core::kTables; ++other) {
      if (other == t) continue;
      const engine::Object* o = drawn(world, customer_kind(other));
      if (!o || o->sprite != c.sprite || o->alpha <= 0) continue;
      taken[static_cast<size_t>(tables_[static_cast<size_t>(other)].twin)] = true;
    }
    for (int k = 0; k <= kNeckerchiefs; ++k) {
      if (!taken[static_cast<size_t>(k)]) return k;
    }
    return 0;
  }

  void dress_table(const engine::World& world, int t, engine::Dressing& out) const {
    const Table& s = tables_[static_cast<size_t>(t)];
    const TableKinds& k = kinds_[static_cast<size_t>(t)];
    if (k.customer < 0) return;
    const engine::Object* c = drawn(world, k.customer);
    if (!c || c->id() != s.customer || c->alpha <= 0) return;
    const int look = look_of(c->sprite);
    if (look < 0) return;
    Mood mood = Mood::kContent;
    if (s.seated && !s.paid) {
      if (const engine::Object* bar = drawn(world, k.bar)) mood = mood_of_patience(bar->frame);
    }
    const bool leaving_angry =
        !s.seated && (s.leaving == Leaving::kWrongServe || s.leaving == Leaving::kOutOfPatience);
    if (leaving_angry) mood = Mood::kAngry;
    const int moment = static_cast<int>(c->frame) % 2;
    const auto steps = static_cast<double>(world.steps());
    if (mood != Mood::kContent) {
      // Mirrored customers glance the other way in the picture, so every glance meets the clock.
      const int first = mood == Mood::kAngry ? kAngryFrame
                        : c->xscale < 0      ? kGlanceRightFrame
                                             : kGlanceLeftFrame;
      out.add(c->depth, mirrored(*c, moody_[static_cast<size_t>(look)], first + moment));
    }
    if (s.twin > 0) out.add(c->depth, mirrored(*c, neckerchief_, s.twin - 1));
    // Beside the head on the side of the floor's middle, clear of the wall's buttons.
    const double ex = c->x + (c->x < engine::kSceneCentreX ? kEmoteX : -kEmoteX);
    const double ey = c->y - kEmoteY;
    if (mood == Mood::kImpatient) {
      out.add(kEmoteDepth, picture(clock_, ex, ey, 0, c->alpha, 1, std::sin(steps * 0.5) * 14));
    } else if (mood == Mood::kAngry && !leaving_angry) {
      out.add(kEmoteDepth, picture(vein_, ex, ey, 0, c->alpha, 1 + 0.12 * std::sin(steps * 0.35)));
    }
    if (!s.seated && s.leaving == Leaving::kOutOfPatience) {
      const int flash = static_cast<int>(world.steps() / 6) % 5 == 0 ? 1 : 0;
      out.add(kEmoteDepth,
              picture(cloud_, c->x + std::sin(steps * 0.2) * 3, c->y - kCloudY, flash, c->alpha));
    }
  }

  int look_of(engine::SpriteId sprite) const {
    for (int k = 0; k < kCharacters; ++k) {
      if (everyday_[static_cast<size_t>(k)] == sprite) return k;
    }
    return -1;
  }

  static engine::SpriteDraw mirrored(const engine::Object& c, engine::SpriteId sprite, int frame) {
    engine::SpriteDraw d = picture(sprite, c.x, c.y, frame, c.alpha);
    d.xscale = c.xscale;
    d.yscale = c.yscale;
    return d;
  }

  engine::SpriteId clock_, vein_, cloud_, neckerchief_;
  std::array<engine::SpriteId, kCharacters> everyday_{}, moody_{};
  std::array<Table, core::kTables> tables_{};
  std::array<TableKinds, core::kTables> kinds_{};
};
}  // namespace

std::unique_ptr<engine::Dresser> make_mood_dressing(const engine::SpriteCatalogue& sprites) {
  return std::make_unique<MoodDressing>(sprites);
}

}  // namespace restaurant
