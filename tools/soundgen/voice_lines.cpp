#include "voice.h"

namespace soundgen {

std::vector<VoiceLine> voice_lines() {
  // Fallback formants are rough adult averages (F1, F2 in Hz); the blip voice lifts them for
  // the female lines.
  return {
      {"thankyou",
       "thank you!",
       "en-us+f3",
       160,
       62,
       1.04,
       true,
       {{660, 1700, 620, 1650, 0.2, 230, 250, 0.07}, {280, 2200, 320, 900, 0.3, 260, 200}}},
      {"sorry",
       "sorry!",
       "en-us+f2",
       145,
       55,
       1.03,
       true,
       {{570, 840, 520, 1000, 0.22, 240, 220, 0.08}, {350, 1300, 300, 2300, 0.28, 215, 180}}},
      {"hello",
       "hello!",
       "en-us+f4",
       150,
       70,
       1.05,
       true,
       {{530, 1840, 500, 1700, 0.17, 230, 255, 0.05}, {500, 1000, 350, 800, 0.33, 270, 210}}},
      {"hey",
       "hey!",
       "en-us+m3",
       150,
       48,
       1.02,
       false,
       {{530, 1840, 300, 2200, 0.32, 125, 150, 0.07}}},
      {"bye_chica",
       "goodbye!",
       "en-us+f3",
       150,
       66,
       1.05,
       true,
       {{440, 1020, 440, 1100, 0.14, 240, 250}, {730, 1090, 300, 2200, 0.36, 265, 200}}},
      {"bye_chico",
       "bye bye!",
       "en-us+m1",
       160,
       50,
       1.02,
       false,
       {{730, 1090, 320, 2100, 0.2, 130, 140}, {730, 1090, 300, 2200, 0.3, 145, 110}}},
  };
}

}  // namespace soundgen
