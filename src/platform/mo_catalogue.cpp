/*
 * Turns the bytes of a .mo file into two lookup tables, one for plain texts and one for entries
 * with plural forms, and answers lookups from them. Parsing checks the header and the table
 * bounds, then walks the originals and translations in step, copying the strings out so the input
 * need not outlive the call. The entry with an empty original carries the header, whose
 * Plural-Forms line sets the rule that later picks a form for a count.
 */
#include "platform/mo_catalogue.hpp"

#include <cstdint>

namespace platform {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;

// Built byte by byte, so the result does not depend on the machine's own byte order: 01 00 00 00
// gives 1 unswapped and 0x01000000 swapped. The caller must have checked that four bytes exist at
// `at`.
std::uint32_t word_at(std::string_view bytes, size_t at, bool swapped) {
  std::uint32_t w = 0;
  for (int i = 0; i < 4; ++i) {
    const auto b = static_cast<std::uint8_t>(bytes[at + static_cast<size_t>(i)]);
    w |= static_cast<std::uint32_t>(b) << (swapped ? (3 - i) * 8 : i * 8);
  }
  return w;
}

// Empty parts are kept, so a part's index stays its form number: a, NUL, NUL, b gives "a", "" and
// "b".
std::vector<std::string> split_at_nul(std::string_view text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\0', start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The value of one "Name: value" line of the catalogue's header.
std::string_view header_line(std::string_view header, std::string_view name) {
  size_t at = 0;
  while (at < header.size()) {
    // The last line may lack a newline; min turns npos into the end of the text.
    const size_t end = std::min(header.find('\n', at), header.size());
    const std::string_view line = header.substr(at, end - at);
    if (line.substr(0, name.size()) == name && line.size() > name.size() &&
        line[name.size()] == ':') {
      return line.substr(name.size() + 1);
    }
    at = end + 1;
  }
  return {};
}

}  // namespace

MoCatalogue::Read MoCatalogue::parse(std::string_view bytes) {
  if (bytes.size() < 28) return {std::nullopt, "too short to be a catalogue"};
  const std::uint32_t magic = word_at(bytes, 0, false);
  if (magic != kMagic && magic != kMagicSwapped) return {std::nullopt, "not a .mo catalogue"};
  const bool swapped = magic == kMagicSwapped;
  if (word_at(bytes, 4, swapped) >> 16 != 0) return {std::nullopt, "a .mo revision this reads not"};
  const std::uint64_t count = word_at(bytes, 8, swapped);
  const std::uint64_t originals = word_at(bytes, 12, swapped);
  const std::uint64_t translations = word_at(bytes, 16, swapped);
  // The file's numbers are 32-bit but held in 64 bits here, so these sums cannot wrap round. Each
  // table entry takes 8 bytes, a length and an offset.
  if (originals + count * 8 > bytes.size() || translations + count * 8 > bytes.size()) {
    return {std::nullopt, "its tables run past its end"};
  }
  const auto string_at = [&](std::uint64_t table,
                             std::uint64_t i) -> std::optional<std::string_view> {
    const std::uint64_t length = word_at(bytes, static_cast<size_t>(table + i * 8), swapped);
    const std::uint64_t offset = word_at(bytes, static_cast<size_t>(table + i * 8 + 4), swapped);
    if (offset + length > bytes.size()) return std::nullopt;
    return bytes.substr(static_cast<size_t>(offset), static_cast<size_t>(length));
  };
  MoCatalogue catalogue;
  for (std::uint64_t i = 0; i < count; ++i) {
    const auto original = string_at(originals, i);
    const auto translation = string_at(translations, i);
    if (!original || !translation) return {std::nullopt, "a string runs past its end"};
    if (original->empty()) {
      const auto forms = header_line(*translation, "Plural-Forms");
      if (!forms.empty()) {
        auto rule = PluralRule::parse(forms);
        if (!rule) return {std::nullopt, "its Plural-Forms cannot be read"};
        catalogue.rule_ = std::move(*rule);
      }
      continue;
    }
    // Left out, so that looking it up gives null just as an unknown text does.
    if (translation->empty()) continue;
    const size_t nul = original->find('\0');
    if (nul == std::string_view::npos) {
      catalogue.texts_.emplace(std::string(*original), std::string(*translation));
    } else {
      // Keyed by the singular alone: an original of "file", NUL, "files" is found as "file".
      catalogue.plurals_.emplace(std::string(original->substr(0, nul)), split_at_nul(*translation));
    }
  }
  return {std::move(catalogue), ""};
}

const std::string* MoCatalogue::find(std::string_view english) const {
  const auto it = texts_.find(std::string(english));
  return it == texts_.end() || it->second.empty() ? nullptr : &it->second;
}

const std::string* MoCatalogue::find_plural(std::string_view one, unsigned long n) const {
  const auto it = plurals_.find(std::string(one));
  if (it == plurals_.end()) return nullptr;
  const auto form = static_cast<size_t>(rule_.form(n));
  // An entry may hold fewer strings than the rule has forms, so the index is checked against this
  // entry.
  if (form >= it->second.size() || it->second[form].empty()) return nullptr;
  return &it->second[form];
}

}  // namespace platform
