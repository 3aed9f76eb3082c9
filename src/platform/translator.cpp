/*
 * Turns the languages a system or browser asks for into one loaded catalogue and answers text
 * lookups from it. system_languages and choose both pass names through language_code, so different
 * spellings meet the file names in one form. choose settles the code and the catalogue together;
 * text and count read that catalogue and fall back to the English they were given when it is
 * absent or lacks the entry.
 */
#include "platform/translator.hpp"

#include <algorithm>
#include <system_error>

#include <fstream>
#include <sstream>

namespace platform {

namespace {
bool is_english(const std::string& code) {
  return code == "en" || code.rfind("en_", 0) == 0;
}
}  // namespace

std::string language_code(std::string_view name) {
  std::string code(name.substr(0, name.find('.')));
  const size_t modifier = name.find('@');
  // The cut at the dot also dropped a modifier written after it: "ca_ES.UTF-8@valencia" becomes
  // "ca_ES", then "ca_ES@valencia". In "en@long" it is already there.
  if (modifier != std::string_view::npos && code.find('@') == std::string::npos) {
    code += std::string(name.substr(modifier));
  }
  std::replace(code.begin(), code.end(), '-', '_');
  if (code == "C" || code == "POSIX") return "en";
  return code;
}

std::vector<std::string> system_languages(const char* language, const char* lc_all,
                                          const char* lc_messages, const char* lang) {
  std::vector<std::string> out;
  std::string locale;
  for (const char* v : {lc_all, lc_messages, lang}) {
    if (v && *v) {
      locale = v;
      break;
    }
  }
  // gettext itself passes LANGUAGE over when the locale is C: that choice means no translation.
  if (language && *language && language_code(locale) != "en") {
    std::string_view list(language);
    while (!list.empty()) {
      const size_t colon = list.find(':');
      const auto code = language_code(list.substr(0, colon));
      // An empty item, as in "de::fr", is passed over.
      if (!code.empty()) out.push_back(code);
      if (colon == std::string_view::npos) break;
      list.remove_prefix(colon + 1);
    }
  }
  if (!locale.empty()) out.push_back(language_code(locale));
  return out;
}

Translator::Translator(std::filesystem::path folder, Log* log)
    : folder_(std::move(folder)), log_(log) {}

std::optional<MoCatalogue> Translator::load(const std::string& code) {
  const auto path = folder_ / (code + ".mo");
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  auto read = MoCatalogue::parse(bytes.str());
  // A file that cannot be opened returned silently above, since choose reports that; only one that
  // fails to parse is logged here.
  if (!read.catalogue && log_) log_->line("language: " + path.string() + ": " + read.problem);
  return std::move(read.catalogue);
}

void Translator::choose(const std::vector<std::string>& wanted) {
  std::string chosen = "en";
  std::optional<MoCatalogue> catalogue;
  std::string missed;
  for (const auto& name : wanted) {
    const std::string code = language_code(name);
    if (code.empty()) continue;
    std::vector<std::string> tries{code};
    const size_t region = code.find_first_of("_@");
    // A name with a modifier is tried only whole: "de_AT" also tries "de", but "ca@valencia" does
    // not try "ca".
    if (region != std::string::npos && code.find('@') == std::string::npos) {
      tries.push_back(code.substr(0, region));
    }
    for (const auto& t : tries) {
      if (is_english(t)) break;  // the source itself needs no catalogue
      catalogue = load(t);
      if (catalogue) {
        chosen = t;
        break;
      }
    }
    // English ends the search too: with "en" then "de" wanted, "de" is never loaded.
    if (catalogue || is_english(code)) break;
    if (missed.empty()) missed = code;
  }
  if (!catalogue && !missed.empty() && log_) {
    log_->line("language: no catalogue for '" + missed + "' in " + folder_.string() +
               ": playing in English");
  }
  // Compared before language_ is overwritten; choosing the same code again reloads its catalogue
  // but leaves the revision alone.
  if (chosen != language_) ++revision_;
  language_ = chosen;
  catalogue_ = std::move(catalogue);
}

std::vector<std::string> Translator::languages() const {
  std::vector<std::string> codes;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty walk, leaving just "en".
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    if (entry.path().extension() == ".mo") codes.push_back(entry.path().stem().string());
  }
  std::sort(codes.begin(), codes.end());
  codes.insert(codes.begin(), "en");
  return codes;
}

std::string Translator::text(std::string_view english) const {
  const std::string* found = catalogue_ ? catalogue_->find(english) : nullptr;
  return found ? *found : std::string(english);
}

std::string Translator::count(std::string_view one, std::string_view many, unsigned long n) const {
  const std::string* found = catalogue_ ? catalogue_->find_plural(one, n) : nullptr;
  return with_count(found ? std::string_view(*found) : (n == 1 ? one : many), n);
}

}  // namespace platform
