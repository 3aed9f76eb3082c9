#pragma once

#include "platform/audio.hpp"
#include "platform/device.hpp"
#include "platform/log.hpp"
#include "platform/services.hpp"
#include "platform/storage.hpp"

namespace platform {

// The services the game calls, borrowed from whichever front end runs it.
struct Platform {
  Audio* audio = nullptr;
  Storage* storage = nullptr;
  Services* services = nullptr;
  Device* device = nullptr;
  Log* log = nullptr;
};

}  // namespace platform
