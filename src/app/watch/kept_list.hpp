#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/watch/watch_bar.hpp"
#include "engine/draw_list.hpp"
#include "engine/sprite_catalogue.hpp"
#include "platform/words.hpp"
#include "replay/shelf.hpp"

namespace app::watch {

// The list of kept days the menu's replays button opens: a page of rows at a time, newest first.
class KeptList {
 public:
  static constexpr std::size_t kRowsPerPage = 4;

  struct Tapped {
    enum class What { Nothing, Close, Watch } what = What::Nothing;
    std::size_t index = 0;  // of the day to watch
  };

  KeptList(std::vector<replay::KeptReplay> days, const engine::SpriteCatalogue& sprites,
           const platform::Words* words = nullptr);

  Tapped tap(double x, double y);
  void draw(engine::DrawList& out) const;

  const std::vector<replay::KeptReplay>& days() const { return days_; }
  std::size_t page() const { return page_; }
  std::size_t pages() const;
  // A word under the rows (why a day cannot be shown), until the next tap.
  void set_note(std::string note) { note_ = std::move(note); }
  const std::string& note() const { return note_; }

  // Where each control takes its taps: the close button, the page arrows where there is a page
  // to go to, and this page's rows.
  struct Control {
    enum class What { Close, PageBack, PageOn, Row } what;
    Area area;
    std::size_t index = 0;  // a row's day
  };
  std::vector<Control> controls() const;

  // "Day 5  1,325 points  completed  4 Jan 2027" in parts, as a row shows it.
  static std::string points_text(double points, const platform::Words* words = nullptr);
  static std::string date_text(std::time_t written, const platform::Words* words = nullptr);

 private:
  std::vector<replay::KeptReplay> days_;
  engine::SpriteId board_, row_, button_;
  std::size_t page_ = 0;
  std::string note_;
  const platform::Words* words_;
};

}  // namespace app::watch
