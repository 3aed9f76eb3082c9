#pragma once

#include "platform/audio.hpp"
#include "platform/device.hpp"
#include "platform/log.hpp"
#include "platform/presentation_choices.hpp"
#include "platform/services.hpp"
#include "platform/storage.hpp"
#include "platform/words.hpp"

namespace platform {

// The services the game calls, borrowed from whichever front end runs it.
struct Platform {
  Audio* audio = nullptr;
  Storage* storage = nullptr;
  Services* services = nullptr;
  Device* device = nullptr;
  Log* log = nullptr;
  // The player's words for what the screens write; none: English.
  const Words* words = nullptr;
  // The options screen's; none: it shows nothing to choose.
  PresentationChoices* choices = nullptr;
};

}  // namespace platform
