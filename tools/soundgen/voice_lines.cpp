#include "voice.h"

namespace soundgen {

std::vector<VoiceLine> voice_lines() {
  // Friendly variants of espeak-ng, a little slower than its default, with a wide melody.
  // Fallback formants are rough adult averages (F1, F2 in Hz); the blip voice lifts them for
  // the female lines.
  return {
      {"thankyou",
       "thank you!",
       "en-us+Annie",
       150,
       64,
       1.03,
       true,
       "x-high",
       {{660, 1700, 620, 1650, 0.2, 230, 250, 0.07}, {280, 2200, 320, 900, 0.3, 260, 200}}},
      {"sorry",
       "sorry!",
       "en-us+belinda",
       135,
       56,
       1.02,
       true,
       "high",
       {{570, 840, 520, 1000, 0.22, 240, 220, 0.08}, {350, 1300, 300, 2300, 0.28, 215, 180}}},
      {"hello",
       "hello!",
       "en-us+steph",
       145,
       68,
       1.03,
       true,
       "x-high",
       {{530, 1840, 500, 1700, 0.17, 230, 255, 0.05}, {500, 1000, 350, 800, 0.33, 270, 210}}},
      {"hey",
       "hey!",
       "en-us+Andy",
       145,
       46,
       1.0,
       false,
       "high",
       {{530, 1840, 300, 2200, 0.32, 125, 150, 0.07}}},
      {"bye_chica",
       "goodbye!",
       "en-us+Annie",
       140,
       66,
       1.03,
       true,
       "x-high",
       {{440, 1020, 440, 1100, 0.14, 240, 250}, {730, 1090, 300, 2200, 0.36, 265, 200}}},
      {"bye_chico",
       "bye bye!",
       "en-us+robert",
       150,
       48,
       1.0,
       false,
       "x-high",
       {{730, 1090, 320, 2100, 0.2, 130, 140}, {730, 1090, 300, 2200, 0.3, 145, 110}}},
  };
}

}  // namespace soundgen
