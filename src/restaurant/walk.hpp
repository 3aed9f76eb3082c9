#pragma once

#include <string_view>

#include "engine/world.hpp"

namespace restaurant {

inline constexpr std::string_view kStandingPose = "camarera_parada";
inline constexpr std::string_view kWalkingPose = "camarera_izquierda";
inline constexpr std::string_view kWalkingEyesDownPose = "camarera_izquierda_ojos_abajo";

// A walk ends by running these timers of its target: every target's arrival, and the drink
// machine's shake beside it.
inline constexpr int kArrivalTimer = 0;
inline constexpr int kSecondArrivalTimer = 1;

// What a tapped floor target tells the waitress: where to stand, how to walk there and which of
// the target's timers run its arrival.
struct WalkOrder {
  double compare_x = 0;
  bool equal_faces_left = false;  // customers and bubbles: an equal x walks as a greater one
  // Otherwise an equal x starts no walk and arms the arrival timers with 1 (stations, the cola,
  // the drink machine and the trash alike).
  std::string_view pose = kWalkingPose;
  double stand_x = 0, stand_y = 0;
  double distance_x = 0, distance_y = 0;  // the duration is measured to this point
  bool zero_becomes_one = false;
  bool arms_timer1_too = false;  // the drink machine also arms its shake
};

// Cancel-and-record, then the walk command: `target` is the object whose arrival timers are armed
// and which `ultimo_objeto` names (for a bubble, its customer).
void send_waitress(engine::World& world, engine::Object& target, const WalkOrder& order);

// Every arrival begins by standing the waitress up: standing pose, frame speed 0.33, not mirrored.
void stand_waitress(engine::World& world);

}  // namespace restaurant
