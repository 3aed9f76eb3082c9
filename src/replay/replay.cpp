/*
 * Adds up the counts of the Step inputs; other types add nothing.
 */
#include "replay/replay.hpp"

namespace replay {

long Replay::steps() const {
  long total = 0;
  for (const Input& input : inputs) {
    if (input.type == Input::Type::Step) total += input.steps;
  }
  return total;
}

}  // namespace replay
