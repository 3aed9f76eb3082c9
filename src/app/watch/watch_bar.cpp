/*
 * Lays out the watching bar, finds the control under a tap and adds the bar to a draw list. Taps
 * and drawing both take their buttons from bar_buttons, so a picture and its touch area cannot
 * drift apart as long as both are given the same share setting. Nothing is kept between calls:
 * whatever varies comes in with the arguments.
 */
#include "app/watch/watch_bar.hpp"

#include <cstdio>

namespace app::watch {

namespace {
// The button sprite's frames.
enum Frame { kPauseFrame, kPlayFrame, kBackFrame, kShareFrame, kSpeedFrame, kChosenSpeedFrame };

constexpr double kButtonY = kBarHeight / 2;
constexpr std::uint32_t kWhite = 0xFFFFFF;

struct Place {
  BarControl control;
  double x;
};
// Back stands apart at the far left, where a thumb leaving looks for it.
constexpr Place kPlaces[] = {{BarControl::Back, 48},    {BarControl::Pause, 148},
                             {BarControl::Speed1, 236}, {BarControl::Speed2, 316},
                             {BarControl::Speed4, 396}, {BarControl::Share, 496}};

// Gives 0 for a control that sets no speed; draw_bar asks for every button but uses the answer
// only for the speed ones.
int speed_of(BarControl control) {
  switch (control) {
    case BarControl::Speed1:
      return 1;
    case BarControl::Speed2:
      return 2;
    case BarControl::Speed4:
      return 4;
    default:
      return 0;
  }
}
}  // namespace

std::vector<BarButton> bar_buttons(bool with_share) {
  std::vector<BarButton> out;
  for (const auto& place : kPlaces) {
    if (place.control == BarControl::Share && !with_share) continue;
    // Back, centred at 48, takes taps from x 12 to 84 and y 4 to 76.
    const double half = kBarButtonSize / 2;
    out.push_back(
        {place.control, {place.x - half, kButtonY - half, place.x + half, kButtonY + half}});
  }
  return out;
}

std::optional<BarControl> bar_control_at(double x, double y, bool with_share) {
  for (const auto& button : bar_buttons(with_share)) {
    // Area edges count as inside, but centres at least 80 apart leave gaps between 72-wide
    // buttons, so at most one can match.
    if (button.area.contains(x, y)) return button.control;
  }
  return std::nullopt;
}

std::string clock_text(long steps) {
  // Sixty steps make a second and a part of one is dropped: 3725 steps are 62 seconds, shown as
  // "1:02".
  const long seconds = steps < 0 ? 0 : steps / 60;
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld", seconds / 60, seconds % 60);
  return text;
}

BarPictures::BarPictures(const engine::SpriteCatalogue& sprites)
    : strip(sprites.find("replay_bar")), button(sprites.find("replay_btn")) {}

void draw_bar(const BarState& state, const BarPictures& pictures, engine::DrawList& out) {
  engine::SpriteDraw strip;
  strip.sprite = pictures.strip;
  out.top.push_back(strip);
  for (const auto& button : bar_buttons(state.with_share)) {
    engine::SpriteDraw d;
    d.sprite = pictures.button;
    d.x = (button.area.left + button.area.right) / 2;
    d.y = kButtonY;
    const int speed = speed_of(button.control);
    switch (button.control) {
      case BarControl::Back:
        d.frame = kBackFrame;
        break;
      case BarControl::Pause:
        // The picture shows what a tap would do, not the present state.
        d.frame = state.paused ? kPlayFrame : kPauseFrame;
        break;
      case BarControl::Share:
        d.frame = kShareFrame;
        break;
      default:
        d.frame = speed == state.speed ? kChosenSpeedFrame : kSpeedFrame;
        out.overlay_labels.push_back({std::to_string(speed) + "x", d.x, d.y - 2, 26, kWhite});
        break;
    }
    out.top.push_back(d);
  }
  // The words start past the last button, whose right edge is 532 with Share and 432 without;
  // middle is then 707 or 667.
  const double words_x = state.with_share ? 560 : 480;
  const double middle = (words_x + 854) / 2;
  // A note takes the place of both the day and the clock until it is cleared.
  if (!state.note.empty()) {
    out.overlay_labels.push_back(
        {platform::say(state.words, state.note), middle, kButtonY, 24, kWhite, 260});
    return;
  }
  out.overlay_labels.push_back({platform::with_count(platform::say(state.words, "Day %d"),
                                                     static_cast<unsigned long>(state.day)),
                                words_x + 60, kButtonY, 24, kWhite, 110});
  out.overlay_labels.push_back(
      {clock_text(state.elapsed_steps) + " / " + clock_text(state.length_steps), middle + 60,
       kButtonY, 24, kWhite});
}

}  // namespace app::watch
