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
// NOTE: a program that moves the pointer back every frame, moved or not, has ended its look
// when its moves stop. Some compositors send no motion at all to a locked pointer that the user
// moves, so the lock ends then on its own, not at the next motion. Long enough for the slowest
// frame, short enough that a click soon after the look reaches its target.
constexpr Uint32 kSteadyMovesStopAfterMs = 400;

bool active = false;
int x_kept = 0, y_kept = 0;
bool move_pending = false;
bool answer_pending = false;
Uint32 unanswered_since = 0;
bool motion_since_move = false;
bool moves_steady = false; // two moves came with no motion between them
Uint32 last_move_at = 0;

void end_look() {
  SDL_SetRelativeMouseMode(SDL_FALSE);
  active = false;
  move_pending = answer_pending = false;
  moves_steady = false;
}

} // namespace

void relative_look_warp(int x, int y) {
  if (!active) {
    if (SDL_SetRelativeMouseMode(SDL_TRUE) != 0) return;
    active = true;
    motion_since_move = true;
  }
  if (!motion_since_move) moves_steady = true;
  motion_since_move = false;
  last_move_at = SDL_GetTicks();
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
    end_look();
    return false;
  }
  motion_since_move = true;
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

void relative_look_end_if_moves_stopped() {
  if (active && moves_steady &&
      SDL_TICKS_PASSED(SDL_GetTicks(), last_move_at + kSteadyMovesStopAfterMs))
    end_look();
}

bool relative_look_take_warp(int* screen_x, int* screen_y) {
  if (!move_pending) return false;
  move_pending = false;
  *screen_x = x_kept;
  *screen_y = y_kept;
  return true;
}

} // namespace orvex::platform::native
