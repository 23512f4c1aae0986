// Moving the pointer where the windowing system forbids it (Wayland): the pointer is locked in
// place and its relative motion moves a position the layer keeps, which the pointer-position
// calls read and the move requests set.
#include "sdl/wayland.h"

#include <SDL.h>

namespace orvex::platform::native {

namespace {

// NOTE: a program that moves the pointer back after each motion (free mouse look) answers a
// reported motion with a move within a frame or so; a motion left unanswered this long means
// the look has ended, and the pointer goes back to the user.
constexpr Uint32 kLookEndsAfterMs = 1000;
// NOTE: some compositors send no motion at all to a locked pointer, and a user who ends the
// look with a key need not move first: after this long without a motion or a move, the pointer
// is reported where it stands, a motion by nothing, which a program still looking answers with a
// move as it answers any other (turning by nothing).
constexpr Uint32 kAskAfterQuietMs = 300;

bool active = false;
int x_kept = 0, y_kept = 0;
bool move_pending = false;
bool answer_pending = false;
Uint32 unanswered_since = 0;
Uint32 last_activity = 0; // the last motion or move request

void end_look() {
  SDL_SetRelativeMouseMode(SDL_FALSE);
  active = false;
  move_pending = answer_pending = false;
}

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
  last_activity = SDL_GetTicks();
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
    end_look();
    return false;
  }
  last_activity = motion.timestamp;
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

void relative_look_follow_up() {
  if (!active) return;
  Uint32 now = SDL_GetTicks();
  if (answer_pending) {
    if (SDL_TICKS_PASSED(now, unanswered_since + kLookEndsAfterMs)) end_look();
    return;
  }
  if (!SDL_TICKS_PASSED(now, last_activity + kAskAfterQuietMs)) return;
  move_pending = true;
  answer_pending = true;
  unanswered_since = now;
}

bool relative_look_take_warp(int* screen_x, int* screen_y) {
  if (!move_pending) return false;
  move_pending = false;
  *screen_x = x_kept;
  *screen_y = y_kept;
  return true;
}

} // namespace orvex::platform::native
