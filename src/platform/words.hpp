#pragma once

#include <string>
#include <string_view>

namespace platform {

// The player's words for the game's English ones. Presentation only: what a rule, the dump or a
// replay holds stays English.
class Words {
 public:
  virtual ~Words() = default;
  virtual std::string text(std::string_view english) const = 0;
  // A count with its word: `one` and `many` are the English forms, %d where the count goes.
  virtual std::string count(std::string_view one, std::string_view many, unsigned long n) const = 0;
  // The catalogue's code that is playing ("es", "en@long"); "en" for the source.
  virtual std::string language() const = 0;
};

// The English itself, where nothing translates.
std::string say(const Words* words, std::string_view english);
std::string say_count(const Words* words, std::string_view one, std::string_view many,
                      unsigned long n);

// Marks an English text that is translated later, where it is used (a table's names): the
// catalogue's template is made from these marks and the calls above.
constexpr const char* to_translate(const char* english) {
  return english;
}

// Puts the count where %d stands.
std::string with_count(std::string_view text, unsigned long n);

}  // namespace platform
