#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/pending_saves.hpp"
#include "platform/services.hpp"
#include "platform/storage.hpp"

namespace platform {

// Called once a save has reached its file, so that a file system which only keeps files for a
// while (the browser's, until copied into its database) can copy them on at once.
using SavedHook = std::function<void()>;

// The saved-data file, with the hook after every close. With `pending`, each close that wrote
// keys leaves there the same keys to write again.
class WriteThroughStorage final : public Storage {
 public:
  WriteThroughStorage(Storage& inner, SavedHook saved, PendingSaves* pending = nullptr)
      : inner_(inner), saved_(std::move(saved)), pending_(pending) {}

  void open(const std::string& name) override;
  double read(const std::string& section, const std::string& key, double fallback) override {
    return inner_.read(section, key, fallback);
  }
  void write(const std::string& section, const std::string& key, double value) override;
  void close() override;

 private:
  struct Key {
    std::string section, key;
    double value;
  };

  Storage& inner_;
  SavedHook saved_;
  PendingSaves* pending_;
  std::string name_;
  std::vector<Key> written_;
};

// The local services, with the hook after every post (each one rewrites their file). With
// `pending`, each post kept leaves there the same post to make again.
class WriteThroughServices final : public Services {
 public:
  WriteThroughServices(Services& inner, SavedHook saved, PendingSaves* pending = nullptr)
      : inner_(inner), saved_(std::move(saved)), pending_(pending) {}

  void sign_in() override { inner_.sign_in(); }
  bool available() const override { return inner_.available(); }
  void post_achievement(const std::string& id, double percent) override;
  void post_score(const std::string& board, double value) override;
  std::vector<AchievementProgress> achievements() const override { return inner_.achievements(); }
  std::vector<LeaderboardEntry> leaderboards() const override { return inner_.leaderboards(); }
  bool server_configured() const override { return inner_.server_configured(); }
  std::string player_id() const override { return inner_.player_id(); }
  void set_name(const std::string& name) override { inner_.set_name(name); }
  std::string player_name() const override { return inner_.player_name(); }
  std::optional<OnlineBoard> online_board() const override { return inner_.online_board(); }
  bool achievements_online() const override { return inner_.achievements_online(); }
  void fetch_replay(const BoardRow& row) override { inner_.fetch_replay(row); }
  std::optional<FetchedReplay> take_fetched_replay() override {
    return inner_.take_fetched_replay();
  }

 private:
  Services& inner_;
  SavedHook saved_;
  PendingSaves* pending_;
};

}  // namespace platform
