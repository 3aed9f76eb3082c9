#include <algorithm>
#include <cmath>

#include "core/portable_math.hpp"
#include "engine/object_handle.hpp"
#include "engine/scene_geometry.hpp"
#include "engine/world.hpp"
#include "restaurant/waitress.hpp"
#include "restaurant/walk.hpp"

namespace restaurant {

namespace {
constexpr double kWalkingFrameSpeed = 0.5;
constexpr double kStandingFrameSpeed = 0.33;
constexpr double kPixelsPerSecond = 450;

// A timer and the end of a move fall on whole steps: both take the duration rounded up, so the
// arrival runs on the step she stops. The slack keeps rounding noise from adding a step.
int whole_steps(double duration) {
  if (duration <= 0) return 0;
  return std::max(1, static_cast<int>(std::ceil(duration - 1e-9)));
}

void cancel_and_record(engine::World& world, engine::Object& target) {
  core::Globals& g = core::globals(world);
  if (engine::Object* previous = world.get(engine::object_of_handle(g.ultimo_objeto))) {
    previous->arm(kArrivalTimer, engine::kIdle);
  }
  g.ultimo_objeto = static_cast<double>(target.id());
}

void arm_arrival(engine::Object& target, const WalkOrder& order, int steps) {
  target.arm(kArrivalTimer, steps);
  if (order.arms_timer1_too) target.arm(kSecondArrivalTimer, steps);
}
}  // namespace

void send_waitress(engine::World& world, engine::Object& target, const WalkOrder& order) {
  cancel_and_record(world, target);
  auto* w = world.first_as<Waitress>("camarera");
  if (!w) return;

  const bool faces_left =
      w->x > order.compare_x || (order.equal_faces_left && w->x == order.compare_x);
  const bool faces_right = w->x < order.compare_x;
  if (!faces_left && !faces_right) {
    // Already level with the target: no walk, the arrival runs on the next step where she is.
    arm_arrival(target, order, 1);
    return;
  }

  w->set_sprite(order.pose);
  w->xscale = faces_left ? 1 : -1;
  w->frame_speed = kWalkingFrameSpeed;
  w->destx = order.stand_x;
  w->desty = order.stand_y;
  double duration = core::portable_hypot(order.distance_x - w->x, order.distance_y - w->y) *
                    engine::kStepsPerSecond / kPixelsPerSecond;
  if (duration == 0 && order.zero_becomes_one) duration = 1;
  w->velocidad = duration;
  const int steps = whole_steps(duration);
  w->move(w->x, w->y, w->destx, w->desty, steps, engine::Ease::Linear);
  arm_arrival(target, order, steps);
}

void stand_waitress(engine::World& world) {
  for (engine::Object* w : world.all("camarera")) {
    w->set_sprite(kStandingPose);
    w->frame_speed = kStandingFrameSpeed;
    w->xscale = 1;
  }
}

}  // namespace restaurant
