/*
 * Falls back to the given English when there is no translation object, and puts counts into texts.
 */
#include "platform/words.hpp"

namespace platform {

std::string say(const Words* words, std::string_view english) {
  return words ? words->text(english) : std::string(english);
}

std::string say_count(const Words* words, std::string_view one, std::string_view many,
                      unsigned long n) {
  return words ? words->count(one, many, n) : with_count(n == 1 ? one : many, n);
}

std::string with_count(std::string_view text, unsigned long n) {
  std::string out(text);
  const size_t at = out.find("%d");
  // Only the first %d is replaced: "%d of %d" with 3 gives "3 of %d".
  if (at != std::string::npos) out.replace(at, 2, std::to_string(n));
  return out;
}

}  // namespace platform
