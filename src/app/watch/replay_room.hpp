#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/paint/wanted_picture.hpp"
#include "app/watch/kept_list.hpp"
#include "app/watch/watching.hpp"
#include "engine/world.hpp"
#include "platform/headless/headless.hpp"
#include "replay/shelf.hpp"

namespace app::watch {

// Where the player's input goes: to the game, to the list of kept days the menu's replays button
// opens, or to the bar of a replay being watched. The button and the list are the front end's, not
// the game's: they take their taps before the game sees them, so the menu's own rules and dumps
// stay as they are, and a tap anywhere else reaches the game as before.
class ReplayRoom {
 public:
  // The menu's button: round, at the top left, where the menu has neither control nor art.
  static constexpr double kButtonX = 64, kButtonY = 60;
  static constexpr Area kButtonArea{kButtonX - 36, kButtonY - 36, kButtonX + 36, kButtonY + 36};
  // The options' globe, beside the exit button at the bottom left: it opens the game's options
  // screen, which the game's world holds as it holds a platform screen.
  static constexpr double kOptionsX = 160, kOptionsY = 418;
  static constexpr Area kOptionsArea{kOptionsX - 32, kOptionsY - 32, kOptionsX + 32,
                                     kOptionsY + 32};

  struct Platform {
    platform::Device* device = nullptr;
    platform::Log* log = nullptr;
    bool can_share = false;
    // The words of a replay watched alone (with the game, the game's own).
    const platform::Words* words = nullptr;
  };

  // Over the game's own world, with the kept days on `shelf` (none: no button).
  ReplayRoom(engine::World& game, const replay::Shelf* shelf, Platform platform);
  // Only one replay, on `audio`; leaving it quits.
  ReplayRoom(replay::Replay replay, platform::Audio* audio, Platform platform);
  ~ReplayRoom();
  ReplayRoom(const ReplayRoom&) = delete;
  ReplayRoom& operator=(const ReplayRoom&) = delete;

  // The world shown (and dumped) now.
  engine::World& world();
  // The game's own world steps (the list only lies over it); while a replay is watched it
  // waits.
  bool game_runs() const { return !watching_; }
  Watching* watching() { return watching_.get(); }
  const KeptList* list() const { return list_ ? &*list_ : nullptr; }
  bool button_shown() const;
  bool options_shown() const;

  void tap(double x, double y);
  void back();
  // A script's step: the replay's when one is watched, else the game's.
  void step();
  // A real-time front end's steps since its last frame, at the bar's speed, while a replay is
  // watched.
  void advance_watching(int due);
  bool quit_requested() const;

  engine::DrawList draw();
  // What the button, the list and the bar are drawn with.
  std::vector<paint::WantedPicture> pictures() const;

  // Watches a replay given from elsewhere (a shared link); back returns to the game.
  void watch(replay::Replay replay);

  // The replay watched now, as a share would send it.
  void on_share(std::function<void(const replay::Replay&)> share) { share_ = std::move(share); }

 private:
  void open_list();
  void watch_kept(std::size_t index);
  void leave_watching();
  // A board entry's day the services fetched (or why they could not), after the game's step.
  void take_fetched();

  class FetchedDays final : public engine::WorldWatcher {
   public:
    explicit FetchedDays(ReplayRoom& room) : room_(room) {}
    void stepped(engine::World&) override { room_.take_fetched(); }

   private:
    ReplayRoom& room_;
  };

  engine::World* game_ = nullptr;
  const replay::Shelf* shelf_ = nullptr;
  Platform platform_;
  const engine::SpriteCatalogue* sprites_ = nullptr;
  engine::SpriteId button_sprite_ = engine::kNoSprite;
  engine::SpriteId options_sprite_ = engine::kNoSprite;
  // The days watched from the menu are silent: the menu's music is the game's, and the floor's
  // cues on the same device would cut it.
  platform::headless::SilentAudio silence_;
  std::optional<KeptList> list_;
  std::unique_ptr<Watching> watching_;
  bool alone_ = false;
  bool quit_ = false;
  std::function<void(const replay::Replay&)> share_;
  FetchedDays fetched_days_{*this};
};

}  // namespace app::watch
