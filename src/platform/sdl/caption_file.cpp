/*
 * Turns the text of a captions file into Caption records. read_captions loads the whole file,
 * parse_captions cuts it into lines, and parse_line takes each one apart with a LineReader, which
 * eats the line from the front, skipping white space before each piece. A bad line costs only
 * itself: its problem is kept with its line number and reading goes on.
 */
#include "platform/sdl/caption_file.hpp"

#include <cctype>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

namespace platform::sdl {

namespace {

// Reads one CAPTION(...) line from left to right.
class LineReader {
 public:
  explicit LineReader(std::string_view line) : rest_(line) {}

  // On a mismatch only white space is consumed, so the caller may try something else there, as
  // parse_line does with the optional width.
  bool literal(std::string_view word) {
    skip_space();
    if (rest_.substr(0, word.size()) != word) return false;
    rest_.remove_prefix(word.size());
    return true;
  }

  std::optional<std::string> identifier() {
    skip_space();
    size_t n = 0;
    while (n < rest_.size() &&
           (std::isalnum(static_cast<unsigned char>(rest_[n])) || rest_[n] == '_'))
      ++n;
    if (n == 0) return std::nullopt;
    std::string word(rest_.substr(0, n));
    rest_.remove_prefix(n);
    return word;
  }

  // Takes a leading minus, which frame -1 needs, but no plus. A number too big for long long gives
  // nothing, as does a missing one; a 0x already eaten is not put back, so the caller must give
  // the line up.
  std::optional<long long> integer() {
    skip_space();
    int base = 10;
    if (rest_.size() > 2 && rest_[0] == '0' && (rest_[1] == 'x' || rest_[1] == 'X')) {
      base = 16;
      rest_.remove_prefix(2);
    }
    long long value = 0;
    const auto [end, ec] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value, base);
    if (ec != std::errc()) return std::nullopt;
    rest_.remove_prefix(static_cast<size_t>(end - rest_.data()));
    return value;
  }

  // A double-quoted string; \" and \\ stand for themselves.
  std::optional<std::string> quoted() {
    skip_space();
    if (rest_.empty() || rest_[0] != '"') return std::nullopt;
    std::string out;
    for (size_t i = 1; i < rest_.size(); ++i) {
      const char c = rest_[i];
      if (c == '"') {
        rest_.remove_prefix(i + 1);
        return out;
      }
      // The character after a backslash is taken as it stands, so an escaped quote does not end
      // the text, and \n gives the letter n, not a line break.
      if (c == '\\' && i + 1 < rest_.size()) {
        out += rest_[++i];
      } else {
        out += c;
      }
    }
    // The closing quote never came; nothing past the leading white space has been consumed.
    return std::nullopt;
  }

  // A // comment counts as the end, so one may follow the closing bracket.
  bool at_end() {
    skip_space();
    return rest_.empty() || rest_.substr(0, 2) == "//";
  }

 private:
  void skip_space() {
    while (!rest_.empty() && std::isspace(static_cast<unsigned char>(rest_[0])))
      rest_.remove_prefix(1);
  }
  std::string_view rest_;
};

// The caption on the line, or what is wrong with it.
std::optional<Caption> parse_line(std::string_view line, std::string& error) {
  LineReader in(line);
  const auto fail = [&error](const char* why) {
    error = why;
    return std::optional<Caption>();
  };
  Caption c;
  // Most checks below take a field together with the comma after it, so a missing comma is
  // reported as the field before it: a sprite name with no comma gives "expected a sprite name".
  if (!in.literal("CAPTION") || !in.literal("(")) return fail("expected CAPTION(");
  const auto sprite = in.identifier();
  if (!sprite || !in.literal(",")) return fail("expected a sprite name");
  const auto frame = in.integer();
  if (!frame || !in.literal(",")) return fail("expected a frame number");
  const auto text = in.quoted();
  if (!text || !in.literal(",")) return fail("expected a quoted text");
  const auto size = in.integer();
  if (!size || *size <= 0 || !in.literal(",")) return fail("expected a size");
  const auto color = in.integer();
  // The range check comes before the cast to 32 bits, which would otherwise turn a negative number
  // into some other colour.
  if (!color || *color < 0 || *color > 0xFFFFFF || !in.literal(",")) {
    return fail("expected a colour 0xRRGGBB");
  }
  const auto cx = in.integer();
  if (!cx || !in.literal(",")) return fail("expected a centre x");
  const auto cy = in.integer();
  if (!cy) return fail("expected a centre y");
  // Stays 0, no limit, when the line ends after centre y; once a comma is there, a width must
  // follow.
  std::optional<long long> width = 0;
  if (in.literal(",")) {
    width = in.integer();
    if (!width || *width < 0) return fail("expected a box width");
  }
  if (!in.literal(")")) return fail("expected )");
  if (!in.at_end()) return fail("unexpected text after )");
  c.sprite = *sprite;
  c.frame = static_cast<int>(*frame);
  c.text = *text;
  c.size = static_cast<int>(*size);
  c.color = static_cast<std::uint32_t>(*color);
  c.centre_x = static_cast<int>(*cx);
  c.centre_y = static_cast<int>(*cy);
  c.width = static_cast<int>(*width);
  return c;
}

bool blank_or_comment(std::string_view line) {
  LineReader in(line);
  return in.at_end();
}

}  // namespace

CaptionFile parse_captions(std::string_view text) {
  CaptionFile file;
  int number = 0;
  while (!text.empty()) {
    const size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    // The last line may lack its line break, and then everything left is taken. With "a\nb" the
    // first pass drops two characters, the second the remaining one, and the loop ends.
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    // Counted before blank lines and comments are skipped, so that the number matches the one an
    // editor shows.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (blank_or_comment(line)) continue;
    std::string error;
    if (auto caption = parse_line(line, error)) {
      file.captions.push_back(std::move(*caption));
    } else {
      file.problems.push_back("line " + std::to_string(number) + ": " + error);
    }
  }
  return file;
}

std::vector<Caption> read_captions(const std::filesystem::path& path, Log& log) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log.line("no captions file " + path.string() + ": sprites show no lettering");
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  CaptionFile file = parse_captions(text.str());
  // However many lines are bad, the log gets one entry: their count and the first problem.
  if (!file.problems.empty()) {
    log.line("captions file " + path.string() + ": skipped " +
             std::to_string(file.problems.size()) + " unreadable line(s), first " +
             file.problems.front());
  }
  // A member of a local is not moved on return by itself; without std::move the whole list would
  // be copied.
  return std::move(file.captions);
}

}  // namespace platform::sdl
