#pragma once

#include <string_view>

#include "platform/words.hpp"

namespace app {

// What each voice says, for its subtitle, in English: the one place these words live.
struct VoiceWords {
  std::string_view stem;
  std::string_view words;
};
inline constexpr VoiceWords kVoiceWords[] = {
    {"hey", platform::to_translate("Hey!")},
    {"hello", platform::to_translate("Hello!")},
    {"thankyou", platform::to_translate("Thank you!")},
    {"sorry", platform::to_translate("Sorry!")},
    {"bye_chica", platform::to_translate("Goodbye!")},
    {"bye_chico", platform::to_translate("Bye bye!")},
};

inline std::string_view words_of(std::string_view stem) {
  for (const auto& v : kVoiceWords) {
    if (v.stem == stem) return v.words;
  }
  return {};
}

}  // namespace app
