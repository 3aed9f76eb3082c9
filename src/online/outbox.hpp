#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "online/kept.hpp"

namespace online {

// The days' replays waiting to be posted, oldest first, one file each in outbox/ when given a
// folder (else in memory): a day played while the server cannot be reached goes out later.
class Outbox {
 public:
  struct Letter {
    std::string name;
    std::string text;
  };

  explicit Outbox(std::optional<std::filesystem::path> folder, Kept kept = nullptr);

  void add(const std::string& text);
  std::vector<Letter> waiting() const;
  // Answered by the server (taken or refused for good).
  void remove(const std::string& name);

 private:
  std::optional<std::filesystem::path> folder_;
  Kept kept_;
  std::vector<Letter> memory_;
  long next_ = 0;
};

}  // namespace online
