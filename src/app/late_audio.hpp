#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.hpp"

namespace app {

// The sound device opened after the window shows its first frame, so that a slow or failing
// device never holds up the launch. What the game asks before then is kept and handed on, in
// order, once the device is there.
class LateAudio final : public platform::Audio {
 public:
  using Opener = std::function<std::unique_ptr<platform::Audio>()>;
  explicit LateAudio(Opener opener) : opener_(std::move(opener)) {}

  // Opens the device (once) and replays what was asked meanwhile.
  void open();
  bool opened() const { return device_ != nullptr; }

  void play(const std::string& stem, bool loop) override;
  void stop(const std::string& stem) override;
  void set_paused(bool paused) override;

 private:
  struct Call {
    enum class Type { Play, Stop, Pause } type;
    std::string stem;
    bool flag = false;  // loop for Play, paused for Pause
  };

  Opener opener_;
  std::unique_ptr<platform::Audio> device_;
  std::vector<Call> waiting_;
};

}  // namespace app
