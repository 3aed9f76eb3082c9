/*
 * Keeps played days as files in one folder. keep() names a file by the clock and the day, writes
 * it through platform::replace_file and then prunes. list() takes the time from the name and the
 * rest from the parsed text, and prune() works on that list, so a file that does not parse is
 * neither counted nor removed. The folder itself is the only record: nothing is cached between
 * calls.
 */
#include "replay/shelf.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <system_error>

#include "platform/saved_file.hpp"
#include "replay/replay_text.hpp"

namespace replay {

namespace {
constexpr size_t kStampLength = 15;  // YYYYMMDD-HHMMSS

std::string stamp_of(std::time_t when) {
  std::tm utc{};
  gmtime_r(&when, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

// The reverse of stamp_of, looking only at the front of the name. %n gives the characters
// consumed, so a stamp with digits missing ends before the 15th and is refused.
std::optional<std::time_t> time_of(const std::string& name) {
  if (name.size() < kStampLength) return std::nullopt;
  std::tm utc{};
  int fields = 0;
  if (std::sscanf(name.c_str(), "%4d%2d%2d-%2d%2d%2d%n", &utc.tm_year, &utc.tm_mon, &utc.tm_mday,
                  &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &fields) != 6 ||
      fields != static_cast<int>(kStampLength)) {
    return std::nullopt;
  }
  // tm counts years from 1900 and months from 0. timegm reads the fields as UTC, matching the
  // gmtime_r in stamp_of; mktime would shift them by the local zone.
  utc.tm_year -= 1900;
  utc.tm_mon -= 1;
  return timegm(&utc);
}

bool is_replay_name(const std::filesystem::path& file) {
  return file.extension() == kReplayExtension && time_of(file.filename().string()).has_value();
}
}  // namespace

Shelf::Shelf(std::filesystem::path folder, platform::Log* log, std::size_t keep, Clock clock)
    : folder_(std::move(folder)), log_(log), keep_(keep), clock_(std::move(clock)) {
  // Calling an empty std::function throws, so a missing clock is replaced by the system's.
  if (!clock_) clock_ = [] { return std::time(nullptr); };
}

void Shelf::say(const std::string& line) const {
  if (log_) log_->line(line);
}

std::optional<std::filesystem::path> Shelf::keep(const Replay& replay) {
  try {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
      say("replay of day " + std::to_string(replay.day) + " not kept: cannot make " +
          folder_.string() + ": " + ec.message());
      return std::nullopt;
    }
    char day[16];
    std::snprintf(day, sizeof day, "-day%02d", replay.day);
    const std::string base = stamp_of(clock_()) + day;
    std::filesystem::path file = folder_ / (base + kReplayExtension);
    // Days written within the same second get -2, -3 and so on rather than replacing one another.
    // If exists itself fails it returns false, which ends the search.
    for (int n = 2; std::filesystem::exists(file, ec); ++n) {
      file = folder_ / (base + "-" + std::to_string(n) + kReplayExtension);
    }
    if (const auto problem = platform::replace_file(file, write_replay(replay))) {
      say("replay of day " + std::to_string(replay.day) + " not kept: " + *problem);
      return std::nullopt;
    }
    // Reached only after a successful write, so a failed one costs no older day.
    prune();
    return file;
  } catch (const std::exception& e) {
    say("replay of day " + std::to_string(replay.day) + " not kept: " + e.what());
    return std::nullopt;
  }
}

std::vector<KeptReplay> Shelf::list() const {
  std::vector<KeptReplay> kept;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder_, ec);
  // A folder that does not exist yet simply gives an empty list.
  if (ec) return kept;
  for (const auto& entry : it) {
    const auto& file = entry.path();
    if (!is_replay_name(file)) continue;
    const auto text = platform::read_saved_file(file);
    if (text.state != platform::SavedFileText::State::Read) continue;
    const auto parsed = parse_replay(text.text);
    const auto* replay = std::get_if<Replay>(&parsed);
    if (!replay) continue;
    kept.push_back(
        {file, *time_of(file.filename().string()), replay->day, replay->points, replay->completed});
  }
  // Newest first; within one second, the later name (its -2, -3) first.
  std::sort(kept.begin(), kept.end(), [](const KeptReplay& a, const KeptReplay& b) {
    // The length of the name is compared before its letters because "-10" sorts before "-9" as
    // text, though it was written later.
    if (a.written != b.written) return a.written > b.written;
    return a.file.filename().string().size() != b.file.filename().string().size()
               ? a.file.filename().string().size() > b.file.filename().string().size()
               : a.file.filename() > b.file.filename();
  });
  return kept;
}

void Shelf::prune() {
  const auto kept = list();
  if (kept.size() <= keep_) return;
  // Each day number's best completed day: the most points, the first to reach them.
  std::map<int, const KeptReplay*> best;
  // Walks from the oldest to the newest, and only more points take the place: of two days with 300
  // points the older stays best. The pointers aim into kept, which must not change while best is
  // in use.
  for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
    if (!it->completed) continue;
    const KeptReplay*& b = best[it->day];
    if (!b || it->points > b->points) b = &*it;
  }
  // The list is newest first, so the places from keep_ on are the surplus. With 50 to keep and 52
  // listed, places 50 and 51 are looked at; if 51 is its day's best, only 50 is removed.
  for (size_t i = keep_; i < kept.size(); ++i) {
    const auto& k = kept[i];
    const auto found = best.find(k.day);
    if (found != best.end() && found->second == &k) continue;
    std::error_code ec;
    // A file that cannot be removed is left without a word and comes up again at the next prune.
    std::filesystem::remove(k.file, ec);
  }
}

}  // namespace replay
