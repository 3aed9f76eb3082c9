/*
 * Names each replay so that names sort by time, and keeps it as a file in the folder, or in
 * memory_ when there is no folder or the write fails. waiting() merges both places into one sorted
 * list, and remove() takes the name found there. When kept_ is set, it is handed a job that
 * repeats each successful write and each removal from the folder.
 */
#include "online/outbox.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "platform/replace_file.hpp"

namespace online {

namespace {
constexpr const char* kSuffix = ".replay";
}

Outbox::Outbox(std::optional<std::filesystem::path> folder, Kept kept)
    : folder_(std::move(folder)), kept_(std::move(kept)) {
  if (!folder_) return;
  std::error_code ec;
  std::filesystem::create_directories(*folder_, ec);
}

void Outbox::add(const std::string& text) {
  // Names sort as the days were played: the time, then a count within this run,
  const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  // and a random word, so two copies of the game on one folder never take the same name.
  std::random_device random;
  char name[80];
  // Zero padding makes text order match number order: unpadded, 10 would sort before 9. The
  // remainder keeps the count at four digits.
  std::snprintf(name, sizeof name, "%020lld-%04ld-%08x%s", static_cast<long long>(now),
                next_++ % 10000, static_cast<unsigned>(random()), kSuffix);
  // replace_file gives a true result on failure, so a letter the folder could not take stays in
  // memory for this run.
  if (!folder_ || platform::replace_file(*folder_ / name, text)) {
    memory_.push_back({name, text});
  } else if (kept_) {
    kept_([file = *folder_ / name, text] { platform::replace_file(file, text); });
  }
}

std::vector<Outbox::Letter> Outbox::waiting() const {
  std::vector<Letter> letters = memory_;
  if (folder_) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(*folder_, ec)) {
      const std::string name = entry.path().filename().string();
      if (!entry.is_regular_file(ec) || name.size() <= 7 ||
          name.compare(name.size() - 7, 7, kSuffix) != 0) {
        continue;
      }
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      // A file that could not be opened is passed over but stays in the folder, so the next call
      // tries it again.
      if (in) letters.push_back({name, text.str()});
    }
  }
  std::sort(letters.begin(), letters.end(),
            [](const Letter& a, const Letter& b) { return a.name < b.name; });
  return letters;
}

void Outbox::remove(const std::string& name) {
  std::erase_if(memory_, [&](const Letter& l) { return l.name == name; });
  if (folder_) {
    std::error_code ec;
    std::filesystem::remove(*folder_ / name, ec);
    if (kept_) {
      kept_([file = *folder_ / name] {
        std::error_code again;
        std::filesystem::remove(file, again);
      });
    }
  }
}

}  // namespace online
