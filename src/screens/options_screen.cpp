/*
 * Builds the options overlay from the stored presentation and rebuilds it after each choice.
 * show_options takes a copy of the current settings and gives it to the callback of each plate; a
 * tap changes one field of that copy and hands the whole to choose. That records an event, stores
 * the settings and calls show_options again, so the next tap starts from the new values rather
 * than the old copy.
 */
#include "screens/options_screen.hpp"

#include <array>

#include "engine/scene_geometry.hpp"
#include "platform/presentation_choices.hpp"
#include "platform/words.hpp"

namespace screens {

namespace {
constexpr std::uint32_t kInk = 0x4A2A12;
constexpr std::uint32_t kMuted = 0x9A8A7A;
constexpr const char* kBoard = "pantalla_opciones";
constexpr const char* kPlate = "placa_opcion";
// Frames of the plate's picture, picked in plate by whether the option is the current one.
constexpr int kPlain = 0, kChosen = 1;
// A plate's picture is 180 x 64 scene pixels, and so is what a tap on it hits.
constexpr double kHalfWidth = 90, kHalfHeight = 32;
constexpr int kTextWidth = 150;  // within the plate's rounded ends
constexpr int kBoardTextWidth = 540;

struct Spot {
  double x, y;
};
// Two rows of languages, then the two switches; 10 pixels between plates.
constexpr std::array<Spot, 6> kLanguageSpots{
    {{237, 170}, {427, 170}, {617, 170}, {332, 244}, {522, 244}, {617, 244}}};
constexpr Spot kSubtitlesSpot{332, 330}, kMotionSpot{522, 330};

// The picture and its tap box share one centre, so they move together: a plate at 237, 170 is hit
// from 147 to 327 across and from 138 to 202 down.
void plate(engine::Overlay& o, Spot at, bool chosen, std::function<void(engine::World&)> then) {
  o.pictures.push_back({kPlate, chosen ? kChosen : kPlain, at.x, at.y, 1, 1});
  o.buttons.push_back({at.x - kHalfWidth, at.y - kHalfHeight, at.x + kHalfWidth, at.y + kHalfHeight,
                       "", std::move(then)});
}

// Keeps the choice and shows the screen again, in its words.
void choose(engine::World& world, const platform::Presentation& p) {
  world.record_event("presentation",
                     {{"language", p.language},
                      {"subtitles", std::string(p.subtitles ? "on" : "off")},
                      {"reduced_motion", std::string(p.reduced_motion ? "on" : "off")}});
  // Must come before the screen is rebuilt, since show_options reads the settings afresh and would
  // otherwise draw the old ones.
  world.platform().choices->choose(p);
  show_options(world);
}

void switch_plate(engine::Overlay& o, const platform::Words* words, Spot at, const char* name,
                  bool on, std::function<void(engine::World&)> flip) {
  plate(o, at, on, std::move(flip));
  o.labels.push_back({platform::say(words, name), at.x, at.y - 11, 18, kInk, kTextWidth});
  // The word says it as well as the plate's colour.
  o.labels.push_back({on ? platform::say(words, "on") : platform::say(words, "off"), at.x,
                      at.y + 12, 16, kInk, kTextWidth});
}
}  // namespace

std::string language_name(const std::string& code) {
  // The size is written by hand and must match the rows: a spare entry would hold a null code,
  // which the comparison below cannot take.
  static constexpr std::array<std::pair<const char*, const char*>, 6> kNames{{
      {"en", "English"},
      {"es", "Español"},
      {"fr", "Français"},
      {"de", "Deutsch"},
      {"pt_BR", "Português"},
      {"en@long", "Ëñglîšh (lóñg)"},
  }};
  for (const auto& [c, name] : kNames) {
    if (code == c) return name;
  }
  // Only an exact match counts, so a code such as "pt" comes back as it is.
  return code;
}

std::vector<std::string> options_pictures() {
  return {kBoard, kPlate};
}

void show_options(engine::World& world) {
  platform::PresentationChoices* choices = world.platform().choices;
  if (!choices) return;
  const platform::Words* words = world.platform().words;
  const platform::Presentation now = choices->presentation();
  // The marked plate follows the words in use, not the stored language; without any words it is
  // English.
  const std::string playing = words ? words->language() : "en";
  engine::Overlay o;
  o.name = "options";
  o.sprite = kBoard;
  o.close_on_any_tap = true;
  o.labels.push_back(
      {platform::say(words, "Language"), engine::kSceneCentreX, 122, 20, kMuted, kBoardTextWidth});
  size_t spot = 0;
  for (const std::string& code : choices->languages()) {
    // The pseudo-locale is for the tests and --lang, not for players.
    if (code.find('@') != std::string::npos || spot == kLanguageSpots.size()) continue;
    // The spot advances only for a code that gets a plate, so a skipped one leaves no hole: after
    // "en" and "en@long", "es" takes the second spot. Once the spots run out, further languages
    // are left out.
    const Spot at = kLanguageSpots[spot++];
    plate(o, at, code == playing, [now, code](engine::World& w) {
      platform::Presentation p = now;
      p.language = code;
      choose(w, p);
    });
    o.labels.push_back({language_name(code), at.x, at.y, 22, kInk, kTextWidth});
  }
  // The flip inverts the value read when the screen was built, and the other settings go back
  // unchanged.
  switch_plate(o, words, kSubtitlesSpot, platform::to_translate("Subtitles"), now.subtitles,
               [now](engine::World& w) {
                 platform::Presentation p = now;
                 p.subtitles = !p.subtitles;
                 choose(w, p);
               });
  switch_plate(o, words, kMotionSpot, platform::to_translate("Reduced motion"), now.reduced_motion,
               [now](engine::World& w) {
                 platform::Presentation p = now;
                 p.reduced_motion = !p.reduced_motion;
                 choose(w, p);
               });
  o.labels.push_back({platform::say(words, "tap outside to close"), engine::kSceneCentreX, 408, 18,
                      kMuted, kBoardTextWidth});
  world.open_overlay(std::move(o));
}

}  // namespace screens
