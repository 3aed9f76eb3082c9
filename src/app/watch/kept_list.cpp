/*
 * Shows the kept days as a board of rows, a page at a time, and turns taps into requests for its
 * owner. The controls() method works out what can be tapped on the current page and where; tap()
 * and draw() both go through it, so a picture and its tap area cannot drift apart. Turning a page
 * happens in here, while closing the list or watching a day is handed back to the caller as a
 * Tapped. The days are those given at construction, in the order given.
 */
#include "app/watch/kept_list.hpp"

#include <cmath>
#include <cstdio>

namespace app::watch {

namespace {
constexpr int kWords = 560;  // within the board
}  // namespace

namespace {
constexpr double kBoardX = 427, kBoardY = 250;
// Places are centres. The four rows of a page stand at y 160, 232, 304 and 376; being 64 high at a
// pitch of 72, they leave a gap of 8 where a tap hits no row. The last ends at 408, just above the
// line at 418 that holds the note or page number, so more rows or a wider pitch would run into it.
constexpr double kRowX = kBoardX, kFirstRowY = 160, kRowPitch = 72;
constexpr double kRowHalfWidth = 270, kRowHalfHeight = 32;
// The page arrows stand outside the board, each at its side; the close button at the top left,
// where the menu's own buttons are not.
constexpr double kPageBackX = 60, kPageOnX = 794, kArrowY = 250;
constexpr double kCloseX = 60, kCloseY = 60;
constexpr double kHalfButton = kBarButtonSize / 2;
constexpr std::uint32_t kInk = 0x3B2620;

// The button sprite's frames it shares with the bar.
constexpr int kBackFrame = 2, kPageBackFrame = 6, kPageOnFrame = 7;

Area button_area(double x, double y) {
  return {x - kHalfButton, y - kHalfButton, x + kHalfButton, y + kHalfButton};
}
}  // namespace

// The words are kept as a pointer and must outlive the list; the sprite catalogue is needed only
// here.
KeptList::KeptList(std::vector<replay::KeptReplay> days, const engine::SpriteCatalogue& sprites,
                   const platform::Words* words)
    : days_(std::move(days)),
      board_(sprites.find("pantalla_replays")),
      row_(sprites.find("fila_replay")),
      button_(sprites.find("replay_btn")),
      words_(words) {}

// Rounds up: 8 days fill 2 pages and 9 need 3. An empty list still counts as one page, which
// leaves it without arrows.
std::size_t KeptList::pages() const {
  return days_.empty() ? 1 : (days_.size() + kRowsPerPage - 1) / kRowsPerPage;
}

std::vector<KeptList::Control> KeptList::controls() const {
  std::vector<Control> out;
  out.push_back({Control::What::Close, button_area(kCloseX, kCloseY)});
  if (page_ > 0) out.push_back({Control::What::PageBack, button_area(kPageBackX, kArrowY)});
  if (page_ + 1 < pages()) out.push_back({Control::What::PageOn, button_area(kPageOnX, kArrowY)});
  for (std::size_t i = page_ * kRowsPerPage; i < days_.size() && i < (page_ + 1) * kRowsPerPage;
       ++i) {
    // The height comes from the row's place on its page, while the index handed out counts through
    // the whole list. On the second page, day index 6 is the third row, at y 304.
    const double y = kFirstRowY + static_cast<double>(i - page_ * kRowsPerPage) * kRowPitch;
    out.push_back(
        {Control::What::Row,
         {kRowX - kRowHalfWidth, y - kRowHalfHeight, kRowX + kRowHalfWidth, y + kRowHalfHeight},
         i});
  }
  return out;
}

// The note goes first, so even a tap that hits nothing clears it. Turning the page needs no range
// check here, because controls() offers an arrow only where there is a page on that side.
KeptList::Tapped KeptList::tap(double x, double y) {
  note_.clear();
  for (const auto& control : controls()) {
    if (!control.area.contains(x, y)) continue;
    switch (control.what) {
      case Control::What::Close:
        return {Tapped::What::Close};
      case Control::What::PageBack:
        --page_;
        return {};
      case Control::What::PageOn:
        ++page_;
        return {};
      case Control::What::Row:
        return {Tapped::What::Watch, control.index};
    }
  }
  return {};
}

// Rounds to the nearest whole point, halves away from zero, and sets the sign aside so that
// grouping and the plural work on the size alone. So -1325.4 becomes 1325, then "1,325 points",
// then "-1,325 points".
std::string KeptList::points_text(double points, const platform::Words* words) {
  const auto whole = static_cast<long long>(std::llround(points));
  const auto size = static_cast<unsigned long>(whole < 0 ? -whole : whole);
  std::string digits = std::to_string(size);
  // TRANSLATORS: what stands between the thousands of a count of points ("2,595 points").
  const std::string separator = platform::say(words, ",");
  // From the right, so an insertion does not shift the places still to come: "1234567" becomes
  // "1234,567", then "1,234,567".
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) {
    digits.insert(static_cast<std::size_t>(i), separator);
  }
  std::string text = platform::say_count(words, "%d point", "%d points", size);
  // The counted phrase carries the plain number, which is swapped for the grouped one. A phrase
  // without that number is left as it is.
  const size_t at = text.find(std::to_string(size));
  if (at != std::string::npos) text.replace(at, std::to_string(size).size(), digits);
  return (whole < 0 ? "-" : "") + text;
}

std::string KeptList::date_text(std::time_t written, const platform::Words* words) {
  using platform::to_translate;
  static constexpr const char* kMonths[] = {
      to_translate("Jan"), to_translate("Feb"), to_translate("Mar"), to_translate("Apr"),
      to_translate("May"), to_translate("Jun"), to_translate("Jul"), to_translate("Aug"),
      to_translate("Sep"), to_translate("Oct"), to_translate("Nov"), to_translate("Dec")};
  std::tm local{};
  // The day is the one in the machine's own time zone. A time that cannot be converted gives an
  // empty text.
  if (!localtime_r(&written, &local)) return "";
  char text[32];
  const std::string month = platform::say(words, kMonths[local.tm_mon % 12]);
  // The year is counted from 1900, so 127 reads 2027. A month's translation too long for the
  // buffer is cut short, not written past its end.
  std::snprintf(text, sizeof text, "%d %s %d", local.tm_mday, month.c_str(), local.tm_year + 1900);
  return text;
}

void KeptList::draw(engine::DrawList& out) const {
  out.overlay_sprites.push_back({board_, 0, kBoardX, kBoardY});
  if (days_.empty()) {
    out.overlay_labels.push_back(
        {platform::say(words_, "No replays yet:"), kBoardX, kBoardY - 10, 26, kInk, kWords});
    out.overlay_labels.push_back({platform::say(words_, "every day you finish is kept here."),
                                  kBoardX, kBoardY + 26, 22, kInk, kWords});
  }
  for (const auto& control : controls()) {
    // The middle of the tap area gives back the centre that controls() started from.
    const double x = (control.area.left + control.area.right) / 2;
    const double y = (control.area.top + control.area.bottom) / 2;
    switch (control.what) {
      case Control::What::Close:
        out.overlay_sprites.push_back({button_, kBackFrame, x, y});
        break;
      case Control::What::PageBack:
        out.overlay_sprites.push_back({button_, kPageBackFrame, x, y});
        break;
      case Control::What::PageOn:
        out.overlay_sprites.push_back({button_, kPageOnFrame, x, y});
        break;
      case Control::What::Row: {
        const auto& day = days_[control.index];
        out.overlay_sprites.push_back({row_, day.completed ? 0 : 1, x, y});
        // The columns are measured from the row's left edge, at 427 - 270 = 157, so the day's
        // label stands at x 229.
        const double left = control.area.left;
        out.overlay_labels.push_back({platform::with_count(platform::say(words_, "Day %d"),
                                                           static_cast<unsigned long>(day.day)),
                                      left + 72, y, 24, kInk, 110});
        out.overlay_labels.push_back(
            {points_text(day.points, words_), left + 218, y, 22, kInk, 150});
        out.overlay_labels.push_back(
            {day.completed ? platform::say(words_, "won") : platform::say(words_, "failed"),
             left + 350, y, 22, day.completed ? 0x2E7D32u : 0xC62828u, 90});
        out.overlay_labels.push_back(
            {date_text(day.written, words_), left + 460, y, 20, kInk, 130});
        break;
      }
    }
  }
  // The note and the page number share one place, and the note wins until the next tap. Pages are
  // shown counting from 1, and a single page shows no number.
  if (!note_.empty()) {
    out.overlay_labels.push_back({note_, kBoardX, 418, 18, 0xC62828, kWords});
  } else if (pages() > 1) {
    out.overlay_labels.push_back(
        {std::to_string(page_ + 1) + " / " + std::to_string(pages()), kBoardX, 418, 20, kInk});
  }
}

}  // namespace app::watch
