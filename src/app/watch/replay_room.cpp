/*
 * Decides who gets the taps, steps and drawing: a day being watched comes first, then the open
 * list of kept days, then the game itself. It runs either over a game, whose menu gains two
 * buttons, or alone around one replay, without a game. Over a game, a day to watch comes from the
 * list or from a replay the services fetched, and both end in watch(). Leaving it uncovers
 * whatever lay beneath; alone, leaving asks to quit.
 */
#include "app/watch/replay_room.hpp"

#include "core/names.hpp"
#include "core/scene_flow.hpp"
#include "platform/words.hpp"
#include "replay/replay_text.hpp"
#include "replay/rules.hpp"
#include "screens/options_screen.hpp"
#include "screens/platform_screens.hpp"

namespace app::watch {

// Hands the game the address of a member, so the game must outlive this room, whose destructor
// takes the watcher off again.
ReplayRoom::ReplayRoom(engine::World& game, const replay::Shelf* shelf, Platform platform)
    : game_(&game),
      shelf_(shelf),
      platform_(platform),
      sprites_(&game.sprites()),
      button_sprite_(game.sprites().find("btn_replays")),
      options_sprite_(game.sprites().find("btn_opciones")) {
  game.add_watcher(&fetched_days_);
}

ReplayRoom::~ReplayRoom() {
  if (game_) game_->remove_watcher(&fetched_days_);
}

// Takes the services' answer even while a day is being watched, and then drops it, so it does not
// pop up later. Needs a game, so it has no place in a room that stands alone.
void ReplayRoom::take_fetched() {
  auto* services = game_->platform().services;
  auto fetched = services ? services->take_fetched_replay() : std::nullopt;
  if (!fetched || watching_) return;
  // An answer without text is a failed fetch, and its error is what the player sees.
  if (fetched->text.empty()) return screens::show_services_note(*game_, fetched->error);
  auto parsed = replay::parse_replay(fetched->text);
  auto* day = std::get_if<replay::Replay>(&parsed);
  // A replay that parses is still refused when recorded under another rules version. The player
  // gets one message for both cases; the log tells them apart.
  if (!day || day->rules != replay::kRulesVersion) {
    if (platform_.log) {
      const auto* error = std::get_if<replay::ParseError>(&parsed);
      platform_.log->line("a board's replay cannot be shown: " +
                          (error ? error->reason : "another rules version"));
    }
    return screens::show_services_note(*game_,
                                       platform::to_translate("This replay cannot be shown here"));
  }
  // The list closes here, so leaving a fetched day leads back to the game; a day picked from the
  // list keeps it open underneath.
  list_.reset();
  watch(std::move(*day));
}

// The day takes the caller's audio, unlike one watched over a game, and the sprites come from its
// own world, since there is no game to lend them.
ReplayRoom::ReplayRoom(replay::Replay replay, platform::Audio* audio, Platform platform)
    : platform_(platform), alone_(true) {
  watching_ = std::make_unique<Watching>(std::move(replay), audio, platform.device, platform.log,
                                         platform.can_share);
  watching_->set_words(platform.words);
  sprites_ = &watching_->world().sprites();
}

// The answer changes when watching starts or ends, so ask again rather than keep the reference.
engine::World& ReplayRoom::world() {
  return watching_ ? watching_->world() : *game_;
}

// Both draw() and tap() ask this, so the button takes taps exactly while it shows.
bool ReplayRoom::button_shown() const {
  if (!game_ || !shelf_ || list_ || watching_) return false;
  const engine::World& game = *game_;
  // Not under a curtain, nor under a platform screen, which takes every tap.
  return game.scene_index() == core::kRoomMenu && !game.overlay() &&
         !game.exists(core::kClosingCurtain) && !game.exists(core::kOpeningCurtain);
}

// As for the replays button, but it depends on the player's choices being there instead of on a
// shelf, so one button can show without the other.
bool ReplayRoom::options_shown() const {
  if (!game_ || !game_->platform().choices || list_ || watching_) return false;
  const engine::World& game = *game_;
  return game.scene_index() == core::kRoomMenu && !game.overlay() &&
         !game.exists(core::kClosingCurtain) && !game.exists(core::kOpeningCurtain);
}

void ReplayRoom::tap(double x, double y) {
  if (watching_) {
    switch (watching_->tap(x, y)) {
      case WatchRequest::Leave:
        leave_watching();
        break;
      case WatchRequest::Share:
        if (share_) share_(watching_->replay());
        break;
      case WatchRequest::None:
        break;
    }
    return;
  }
  // An open list swallows the taps that miss its controls, so they do not reach the menu behind
  // it.
  if (list_) {
    const auto tapped = list_->tap(x, y);
    if (tapped.what == KeptList::Tapped::What::Close) {
      list_.reset();
    } else if (tapped.what == KeptList::Tapped::What::Watch) {
      watch_kept(tapped.index);
    }
    return;
  }
  // The room's own buttons are tried before the game, which does not hear of a tap that lands on
  // them.
  if (button_shown() && kButtonArea.contains(x, y)) {
    open_list();
    return;
  }
  if (options_shown() && kOptionsArea.contains(x, y)) {
    screens::show_options(*game_);
    return;
  }
  game_->queue_tap(x, y);
}

// Goes back one layer at a time: from a kept day to the list, from the list to the menu, and from
// there the game decides.
void ReplayRoom::back() {
  if (watching_) {
    leave_watching();
  } else if (list_) {
    list_.reset();
  } else {
    game_->press_back();
  }
}

// The game stands still while a day is watched, but keeps running behind the open list.
void ReplayRoom::step() {
  if (watching_) {
    watching_->step();
  } else {
    game_->step();
  }
}

void ReplayRoom::advance_watching(int due) {
  if (watching_) watching_->advance(due);
}

// A quit the game has asked for waits until watching ends.
bool ReplayRoom::quit_requested() const {
  return quit_ || (game_ && !watching_ && game_->quit_requested());
}

// Reads the shelf anew at each opening, so a day finished since then appears. There must be a
// shelf; tap() calls this only after button_shown() has found one.
void ReplayRoom::open_list() {
  list_.emplace(shelf_->list(), *sprites_, game_->platform().words);
}

void ReplayRoom::watch(replay::Replay replay) {
  watching_ = std::make_unique<Watching>(std::move(replay), &silence_, platform_.device,
                                         platform_.log, platform_.can_share);
  if (game_) watching_->set_words(game_->platform().words);
}

void ReplayRoom::watch_kept(std::size_t index) {
  // The index counts through the whole list, not the page, and at() throws if it is out of range.
  const auto& kept = list_->days().at(index);
  auto loaded = replay::load_replay_file(kept.file);
  if (!loaded.replay) {
    // A kept file damaged since: the list stays, and says why.
    if (platform_.log) platform_.log->line("replay " + kept.file.string() + ": " + loaded.reason);
    // The log has the file's name; the board has room for the reason only.
    const platform::Words* words = game_->platform().words;
    // Status 2 gets a fixed sentence; other failures add the loader's reason, which is not
    // translated.
    list_->set_note(loaded.status == 2
                        ? platform::say(words, "This day's file cannot be read")
                        : platform::say(words, "This day cannot be shown:") + " " + loaded.reason);
    return;
  }
  watch(std::move(*loaded.replay));
}

void ReplayRoom::leave_watching() {
  watching_.reset();
  if (alone_) quit_ = true;
}

engine::DrawList ReplayRoom::draw() {
  if (watching_) return watching_->draw();
  engine::DrawList list = game_->draw();
  // The list is added to the game's own drawing, which stays beneath it; a watched day replaces
  // that drawing altogether.
  if (list_) {
    list_->draw(list);
  } else if (button_shown()) {
    list.top.push_back({button_sprite_, 0, kButtonX, kButtonY});
  }
  if (options_shown()) list.top.push_back({options_sprite_, 0, kOptionsX, kOptionsY});
  return list;
}

// Names the same pictures whatever is open at the moment, those of the list included.
std::vector<paint::WantedPicture> ReplayRoom::pictures() const {
  std::vector<paint::WantedPicture> out;
  for (const char* name : {"btn_replays", "replay_bar", "replay_btn", "pantalla_replays",
                           "fila_replay", "btn_opciones", "pantalla_opciones", "placa_opcion"}) {
    out.push_back({sprites_->find(name)});
  }
  return out;
}

}  // namespace app::watch
