#pragma once

#include <string_view>

namespace app {

// What each voice says, for its subtitle: the one place these words live.
struct VoiceWords {
  std::string_view stem;
  std::string_view words;
};
inline constexpr VoiceWords kVoiceWords[] = {
    {"hey", "Hey!"},     {"hello", "Hello!"},       {"thankyou", "Thank you!"},
    {"sorry", "Sorry!"}, {"bye_chica", "Goodbye!"}, {"bye_chico", "Bye bye!"},
};

inline std::string_view words_of(std::string_view stem) {
  for (const auto& v : kVoiceWords) {
    if (v.stem == stem) return v.words;
  }
  return {};
}

}  // namespace app
