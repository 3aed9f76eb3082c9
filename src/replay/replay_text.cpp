/*
 * Turns a Replay into its text and back. write_replay puts out the header and then the inputs in
 * order; parse_replay hands the text to a Reader, which goes through it once. The Reader's state
 * moves one way: the magic line, then header lines until the first input word, then inputs until
 * the text ends. The reading methods return false after storing a ParseError in error_, and read()
 * returns that error at once, so a half-filled Replay never gets out. Faults found on a line carry
 * its number, counted with blank and comment lines included.
 */
#include "replay/replay_text.hpp"

#include <charconv>
#include <limits>
#include <optional>
#include <set>
#include <vector>

#include "replay/script_line.hpp"

namespace replay {

namespace {
constexpr std::string_view kMagic = "trayrush-replay";
// The message for a day out of range spells this limit out as 20, so the two change together.
constexpr int kLastDay = 20;
// Ids a floor can start from: far past any run's, far below where a double loses whole numbers.
constexpr std::uint64_t kHighestFirstObject = std::uint64_t{1} << 48;

// There is no '\n' here because next_line has already cut the text there. '\r' counts as space, so
// a text with CRLF line ends reads the same.
bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

// The words are views into the line, and so into the caller's text: nothing is copied, and they
// last only as long as that text does.
std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  for (;;) {
    while (at < line.size() && is_space(line[at])) ++at;
    // Spaces are skipped before this test, so trailing ones never yield an empty word. That is why
    // callers may look at words[0][0] once the list is known not to be empty.
    if (at == line.size()) return words;
    const size_t start = at;
    while (at < line.size() && !is_space(line[at])) ++at;
    words.push_back(line.substr(start, at - start));
  }
}

// The edges count as inside: a tap at 0, 0 or exactly at the width and height is accepted.
bool inside_scene(double x, double y) {
  return x >= 0 && x <= kSceneWidth && y >= 0 && y <= kSceneHeight;
}

// Reads the text line by line, header first, then the inputs; the first fault ends it.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // Faults of the text as a whole (empty, too long, nothing but comments, a missing header key)
  // are reported without a line number, the others with one.
  ParsedReplay read() {
    if (text_.empty()) return ParseError{"empty file: no replay"};
    if (text_.size() > kLongestReplay) {
      return ParseError{"longer than " + std::to_string(kLongestReplay) + " bytes: no day is"};
    }
    for (std::string_view line; next_line(line);) {
      // Measured before the line is split, so words_of never works on more than kLongestScriptLine
      // characters.
      if (line.size() > kLongestScriptLine) return fault("longer than 4096 characters");
      const auto words = words_of(line);
      if (words.empty() || words[0][0] == '#') continue;
      // The first line that is neither blank nor a comment has to be the magic line, whatever else
      // it might look like.
      if (!magic_seen_) {
        if (!read_magic(words)) return error_;
      } else if (!inputs_started_ && !is_input(words[0])) {
        if (!read_header(words)) return error_;
      } else {
        // The first input word closes the header, so completeness is judged once, here. A header
        // key after that goes to read_input and is refused there as an unknown command.
        if (!inputs_started_ && !header_complete()) return error_;
        inputs_started_ = true;
        if (!read_input(line, words[0])) return error_;
      }
    }
    if (!magic_seen_) return ParseError{"no replay: only blank lines and comments"};
    // A text with a header and no inputs never reaches the check in the loop, so it is made here.
    // With the header complete such a text is accepted, its inputs empty.
    if (!inputs_started_ && !header_complete()) return error_;
    return replay_;
  }

 private:
  // Gives the next line without its '\n' and moves past it. For "a\nb" the first call returns "a"
  // and sets at_ to 2; the second finds no '\n', returns "b" and sets at_ to 4, past the size of
  // 3, which ends the reading. A final '\n' therefore adds no empty line.
  bool next_line(std::string_view& line) {
    if (at_ >= text_.size()) return false;
    const size_t end = text_.find('\n', at_);
    const size_t stop = end == std::string_view::npos ? text_.size() : end;
    line = text_.substr(at_, stop - at_);
    at_ = stop + 1;
    ++number_;
    return true;
  }

  // Returns false so that a caller can store the reason and give up in one statement. This one
  // names no line; fail_here does.
  bool fail(std::string reason) {
    error_ = ParseError{std::move(reason)};
    return false;
  }
  ParseError fault(const std::string& what) {
    return ParseError{"line " + std::to_string(number_) + ": " + what};
  }
  bool fail_here(const std::string& what) {
    error_ = fault(what);
    return false;
  }

  // dump, shot and quit are listed although no replay may hold them: they end the header like an
  // input, and read_input then refuses them as no input of a day instead of as an unknown header
  // line.
  static bool is_input(std::string_view word) {
    return word == "step" || word == "tap" || word == "back" || word == "pause" || word == "dump" ||
           word == "shot" || word == "quit";
  }

  bool read_magic(const std::vector<std::string_view>& words) {
    magic_seen_ = true;
    if (words[0] != kMagic || words.size() != 2) {
      return fail_here("not a replay: it begins with " + quoted(words[0]) + ", not '" +
                       std::string(kMagic) + " " + std::to_string(kFormatVersion) + "'");
    }
    // parse_count takes digits alone, so "+1" and "1.0" are refused just as another format number
    // is.
    const auto format = parse_count(words[1]);
    if (!format || *format != kFormatVersion) {
      return fail_here("replay format " + quoted(words[1]) + ": this game reads format " +
                       std::to_string(kFormatVersion));
    }
    replay_.format = kFormatVersion;
    return true;
  }

  bool header_complete() {
    // ticket is not asked for, because write_replay leaves its line out when there is none. The
    // first key missing in this order is the one reported.
    for (const char* key : {"game", "rules", "day", "seed", "first-object", "sound",  // not a kind
                            "points", "result"}) {
      if (!seen_.count(key)) {
        return fail("the header has no '" + std::string(key) + "' line");
      }
    }
    return true;
  }

  // A whole number in lo..hi.
  std::optional<long> whole(std::string_view word, long lo, long hi) {
    const auto n = parse_count(word);
    // The bounds are compared while the number still has 64 bits; it is narrowed to long only once
    // known to fit, so a huge value cannot wrap into the range where long has 32.
    if (!n || *n < lo || *n > hi) return std::nullopt;
    return n;
  }

  bool read_header(const std::vector<std::string_view>& words) {
    const std::string key(words[0]);
    // insert reports whether the key is new, so one call both records it and catches a repeat. An
    // unknown key is recorded too, which does no harm as it ends the reading below.
    if (!seen_.insert(key).second) return fail_here("a second '" + key + "' line");
    const size_t values = words.size() - 1;
    if (values != 1) return fail_here("'" + key + "' takes one value");
    const std::string_view value = words[1];
    if (key == "game") {
      replay_.game_version = std::string(value);
    } else if (key == "rules") {
      const auto n = whole(value, 1, std::numeric_limits<int>::max());
      if (!n) return fail_here("rules version " + quoted(value) + " is not a number from 1 up");
      replay_.rules = static_cast<int>(*n);
    } else if (key == "day") {
      const auto n = whole(value, 1, kLastDay);
      if (!n) return fail_here("day " + quoted(value) + " is not one of 1 to 20");
      replay_.day = static_cast<int>(*n);
    } else if (key == "seed") {
      const auto seed = parse_seed(value);
      if (!seed) return fail_here("the seed is not 64 hexadecimal digits, not all zero");
      replay_.seed = *seed;
    } else if (key == "first-object") {
      // 64 bits wherever the game runs: a long is 32 in the browser, where the limit was 0.
      std::uint64_t n = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      // Reading stops at the first character that is no digit, so "12x" leaves end short of the
      // word's end and is refused. A minus sign is not taken for an unsigned number, and zero
      // falls to the lower bound.
      if (ec != std::errc() || end != value.data() + value.size() || n < 1 ||
          n > kHighestFirstObject) {
        return fail_here("first object id " + quoted(value) + " is out of range");
      }
      replay_.first_object = n;
    } else if (key == "sound") {  // not a kind
      if (value != "on" && value != "off") return fail_here("sound is 'on' or 'off'");
      replay_.sound_on = value == "on";
    } else if (key == "ticket") {
      replay_.ticket = std::string(value);
    } else if (key == "points") {
      const auto points = parse_number(value);
      if (!points) return fail_here("points " + quoted(value) + " is not a number");
      replay_.points = *points;
    } else if (key == "result") {
      if (value != "completed" && value != "failed") {
        return fail_here("result is 'completed' or 'failed'");
      }
      replay_.completed = value == "completed";
    } else {
      return fail_here("unknown header line " + quoted(key));
    }
    return true;
  }

  // Takes the whole line as well as its first word, because parse_script_line does its own
  // splitting.
  bool read_input(std::string_view line, std::string_view name) {
    Input input;
    // pause belongs to replays alone; parse_script_line would call it an unknown command, so it is
    // dealt with first.
    if (name == "pause") {
      if (words_of(line).size() != 1) return fail_here("pause takes no arguments");
      input.type = Input::Type::Pause;
      replay_.inputs.push_back(input);
      return true;
    }
    const auto parsed = parse_script_line(line);
    if (const auto* error = std::get_if<std::string>(&parsed)) return fail_here(*error);
    // Neither the error nor the empty alternative can be held here: the error has just been
    // returned, and read() has skipped blank lines and comments.
    const auto& command = std::get<Command>(parsed);
    switch (command.type) {
      case Command::Type::Step:
        // Compared by subtraction because a count may be near the top of 64 bits, where adding it
        // to steps_ would overflow. steps_ never passes kMostSteps, so the difference is never
        // negative: with 10 steps left, "step 10" passes and "step 11" fails. A bare "step" counts
        // as 1.
        if (command.steps > kMostSteps - steps_) {
          return fail_here("more than " + std::to_string(kMostSteps) +
                           " steps: no day lasts so long, pauses included");
        }
        steps_ += command.steps;
        input.steps = command.steps;
        break;
      case Command::Type::Tap:
        // parse_script_line accepts any finite numbers; the scene's bounds are a rule of replays
        // and are checked only here.
        if (!inside_scene(command.x, command.y)) {
          return fail_here("a tap outside the scene (854 by 480)");
        }
        input.type = Input::Type::Tap;
        input.x = command.x;
        input.y = command.y;
        break;
      case Command::Type::Back:
        input.type = Input::Type::Back;
        break;
      default:
        return fail_here(quoted(name) + " is no input of a day");
    }
    replay_.inputs.push_back(input);
    return true;
  }

  // A view, so the caller's text has to outlive the Reader.
  std::string_view text_;
  size_t at_ = 0;
  // The number of the line last given by next_line, from 1.
  int number_ = 0;
  bool magic_seen_ = false;
  bool inputs_started_ = false;
  // The sum of the Step inputs so far, kept at or below kMostSteps.
  long steps_ = 0;
  // The header keys met so far, for refusing repeats and finding missing ones.
  std::set<std::string> seen_;
  Replay replay_;
  ParseError error_;
};
}  // namespace

// Values are written unchecked. To read back, the version and the ticket must hold no white space,
// since read_header takes one word as a value, and rules must be at least 1, which its default of
// 0 is not.
std::string write_replay(const Replay& r) {
  std::string out;
  out += std::string(kMagic) + " " + std::to_string(r.format) + "\n";
  // A key with no value would be refused on reading, so an empty version gets a word in its place;
  // an empty ticket loses its line for the same reason.
  out += "game " + (r.game_version.empty() ? std::string("unknown") : r.game_version) + "\n";
  out += "rules " + std::to_string(r.rules) + "\n";
  out += "day " + std::to_string(r.day) + "\n";
  out += "seed " + seed_text(r.seed) + "\n";
  out += "first-object " + std::to_string(r.first_object) + "\n";
  out += std::string("sound ") + (r.sound_on ? "on" : "off") + "\n";
  if (!r.ticket.empty()) out += "ticket " + r.ticket + "\n";
  // number_text keeps enough digits for the same double to come back, which matters because the
  // re-run compares points for exact equality.
  out += "points " + number_text(r.points) + "\n";
  out += std::string("result ") + (r.completed ? "completed" : "failed") + "\n";
  for (const Input& input : r.inputs) {
    switch (input.type) {
      case Input::Type::Step:
        out += "step " + std::to_string(input.steps) + "\n";
        break;
      case Input::Type::Tap:
        out += "tap " + number_text(input.x) + " " + number_text(input.y) + "\n";
        break;
      case Input::Type::Back:
        out += "back\n";
        break;
      case Input::Type::Pause:
        out += "pause\n";
        break;
    }
  }
  return out;
}

ParsedReplay parse_replay(std::string_view text) {
  return Reader(text).read();
}

}  // namespace replay
