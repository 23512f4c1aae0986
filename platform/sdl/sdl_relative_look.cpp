// Moving the pointer where the windowing system forbids it (Wayland): the pointer is locked in
// place and its relative motion moves a position the layer keeps, which the pointer-position
// calls read and the move requests set.
#include "sdl/wayland.h"

#include <SDL.h>

namespace orvex::platform::native {

namespace {

// NOTE: a program that moves the pointer back after each motion (free mouse look) answers a
// reported motion with a move within a frame or so; a motion left unanswered this long means
// the look has ended, and the next motion hands the pointer back to the user.
constexpr Uint32 kLookEndsAfterMs = 1000;

bool active = false;
int x_kept = 0, y_kept = 0;
bool move_pending = false;
bool answer_pending = false;
Uint32 unanswered_since = 0;

} // namespace

void relative_look_warp(int x, int y) {
  if (!active) {
    if (SDL_SetRelativeMouseMode(SDL_TRUE) != 0) return;
    active = true;
  }
  // As with a real pointer, a move to where it already is reports nothing.
  if (x != x_kept || y != y_kept) move_pending = true;
  x_kept = x;
  y_kept = y;
  answer_pending = false;
}

bool relative_look_active() {
  return active;
}

void relative_look_position(int* x, int* y) {
  *x = x_kept;
  *y = y_kept;
}

bool relative_look_motion(const SDL_MouseMotionEvent& motion, int* screen_x, int* screen_y) {
  if (answer_pending && SDL_TICKS_PASSED(motion.timestamp, unanswered_since + kLookEndsAfterMs)) {
    SDL_SetRelativeMouseMode(SDL_FALSE);
    active = false;
    move_pending = answer_pending = false;
    return false;
  }
  x_kept += motion.xrel;
  y_kept += motion.yrel;
  if (!answer_pending) {
    answer_pending = true;
    unanswered_since = motion.timestamp;
  }
  *screen_x = x_kept;
  *screen_y = y_kept;
  return true;
}

bool relative_look_take_warp(int* screen_x, int* screen_y) {
  if (!move_pending) return false;
  move_pending = false;
  *screen_x = x_kept;
  *screen_y = y_kept;
  return true;
}

} // namespace orvex::platform::native
