#pragma once

#include "server/verdict.hpp"

namespace server {

// The game's own verifier: re-runs the posted day on the headless platform.
Verifier replay_verifier();

}  // namespace server
