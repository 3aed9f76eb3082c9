#pragma once

#include <string>
#include <vector>

#include "platform/presentation.hpp"

namespace platform {

// The player's presentation choices as the options screen sees them: what they are, which
// languages there are to choose from, and a new choice, which is kept and takes effect at once.
class PresentationChoices {
 public:
  virtual ~PresentationChoices() = default;
  virtual Presentation presentation() const = 0;
  // Catalogue codes, English ("en") first.
  virtual std::vector<std::string> languages() const = 0;
  virtual void choose(const Presentation& presentation) = 0;
};

}  // namespace platform
