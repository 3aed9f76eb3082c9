#pragma once

namespace engine {

// Every room is laid out in this scene, whatever the window: the front ends scale it to fit.
inline constexpr int kSceneWidth = 854;
inline constexpr int kSceneHeight = 480;
inline constexpr double kSceneCentreX = kSceneWidth / 2.0;
inline constexpr double kSceneCentreY = kSceneHeight / 2.0;

// The least tap box, each way: 9 mm on a 640 x 360 phone, which shows the scene at 0.75.
inline constexpr double kFingerSize = 64;

// The game steps this often whatever runs it; timers and speeds count in steps.
inline constexpr int kStepsPerSecond = 60;

}  // namespace engine
