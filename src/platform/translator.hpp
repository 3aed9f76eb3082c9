#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/log.hpp"
#include "platform/mo_catalogue.hpp"
#include "platform/words.hpp"

namespace platform {

// The catalogues in one folder (<code>.mo each), one of them playing. A language without a
// catalogue plays in English, said once to the log.
class Translator final : public Words {
 public:
  Translator(std::filesystem::path folder, Log* log);

  // The first of `wanted` that has a catalogue (each also tried without its region: "de_AT"
  // then "de"); English when none has. Codes may come as a browser spells them ("pt-BR").
  void choose(const std::vector<std::string>& wanted);
  // The codes with a catalogue in the folder, English first.
  std::vector<std::string> languages() const;
  // Counts up at every change of language, so pictures lettered before can be made again.
  int revision() const { return revision_; }

  std::string text(std::string_view english) const override;
  std::string count(std::string_view one, std::string_view many, unsigned long n) const override;
  std::string language() const override { return language_; }

 private:
  std::optional<MoCatalogue> load(const std::string& code);

  std::filesystem::path folder_;
  Log* log_;
  std::string language_ = "en";
  std::optional<MoCatalogue> catalogue_;
  int revision_ = 0;
};

// A locale's or browser's name as a catalogue's code: "pt_BR.UTF-8" and "pt-BR" give "pt_BR";
// "C" and "POSIX" give "en"; empty for nothing.
std::string language_code(std::string_view name);

// The languages the desktop asks for, most wanted first: LANGUAGE's list, then LC_ALL,
// LC_MESSAGES and LANG (the first of these set), as gettext reads them.
std::vector<std::string> system_languages(const char* language, const char* lc_all,
                                          const char* lc_messages, const char* lang);

}  // namespace platform
