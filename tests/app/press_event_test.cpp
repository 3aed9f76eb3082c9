/*
 * Builds SDL events by hand and checks which of them count as a tap and which as a press of the
 * back key, so that one press by the player acts once.
 */
#include "app/press_event.hpp"

#include <gtest/gtest.h>

namespace {

SDL_Event mouse_press(Uint32 which, Uint8 button) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.which = which;
  e.button.button = button;
  e.button.x = 120;
  e.button.y = 45;
  return e;
}

SDL_Event finger_down(SDL_TouchID touch) {
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.touchId = touch;
  return e;
}

SDL_Event key_down(SDL_Scancode key, Uint8 repeat) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = key;
  e.key.repeat = repeat;
  return e;
}

TEST(PressEventTest, OnePressIsOneTap) {
  const auto click = app::tapped_window_point(mouse_press(0, SDL_BUTTON_LEFT), nullptr);
  ASSERT_TRUE(click);
  EXPECT_EQ(click->x, 120);
  EXPECT_EQ(click->y, 45);
  // SDL can also report a touch as a mouse press marked SDL_TOUCH_MOUSEID; the finger event counts
  // already, so taking both would make two taps of one.
  EXPECT_FALSE(app::tapped_window_point(mouse_press(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT), nullptr));
  EXPECT_FALSE(app::tapped_window_point(mouse_press(0, SDL_BUTTON_RIGHT), nullptr));
  EXPECT_TRUE(app::tapped_window_point(finger_down(1), nullptr));
  // The mirror case: a finger event that SDL makes from the mouse, whose click counts already.
  EXPECT_FALSE(app::tapped_window_point(finger_down(SDL_MOUSE_TOUCHID), nullptr));
  EXPECT_FALSE(app::tapped_window_point(key_down(SDL_SCANCODE_ESCAPE, 0), nullptr));
}

TEST(PressEventTest, BackKeyCountsOncePerPress) {
  EXPECT_TRUE(app::is_back_key(key_down(SDL_SCANCODE_ESCAPE, 0)));
  EXPECT_TRUE(app::is_back_key(key_down(SDL_SCANCODE_AC_BACK, 0)));
  // A held key sends further key-down events with repeat set, which must not count again.
  EXPECT_FALSE(app::is_back_key(key_down(SDL_SCANCODE_ESCAPE, 1)));
  EXPECT_FALSE(app::is_back_key(key_down(SDL_SCANCODE_F11, 0)));
  EXPECT_FALSE(app::is_back_key(mouse_press(0, SDL_BUTTON_LEFT)));
}

}  // namespace
