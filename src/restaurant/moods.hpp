#pragma once

namespace restaurant {

// How a waiting customer feels, read from how far its patience bar has run. The bar's notches
// stand at the same two places, so the picture and the face turn together.
enum class Mood { kContent, kImpatient, kAngry };

inline constexpr int kImpatientFromBarFrame = 30;  // half the patience gone
inline constexpr int kAngryFromBarFrame = 45;      // the last quarter

inline constexpr Mood mood_of_patience(double bar_frame) {
  if (bar_frame >= kAngryFromBarFrame) return Mood::kAngry;
  if (bar_frame >= kImpatientFromBarFrame) return Mood::kImpatient;
  return Mood::kContent;
}

}  // namespace restaurant
