/*
 * Feeds recorded inputs to the world one step at a time.
 */
#include "replay/player.hpp"

#include "restaurant/pause.hpp"

namespace replay {

bool pause_for_absence(engine::World& world) {
  if (world.scene_name() != "room_game" || !restaurant::pause_available(world)) return false;
  restaurant::press_pause(world);
  return true;
}

void Player::take_inputs_before_step() {
  // Runs until a step line is loaded or the inputs end. With tap, 3 steps, back, 1 step, the first
  // call queues the tap and loads 3, the next two take nothing, and the fourth presses back and
  // loads 1.
  while (left_in_step_ == 0 && next_ < replay_.inputs.size()) {
    const Input& input = replay_.inputs[next_++];
    switch (input.type) {
      case Input::Type::Step:
        left_in_step_ = input.steps;
        break;
      case Input::Type::Tap:
        world_.queue_tap(input.x, input.y);
        break;
      case Input::Type::Back:
        world_.press_back();
        break;
      case Input::Type::Pause:
        pause_for_absence(world_);
        break;
    }
  }
}

void Player::step() {
  take_inputs_before_step();
  if (left_in_step_ > 0) --left_in_step_;
  world_.step();
  ++played_;
}

bool Player::inputs_left() const {
  return next_ < replay_.inputs.size();
}

}  // namespace replay
