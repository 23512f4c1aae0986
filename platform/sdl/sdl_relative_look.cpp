// Moving the pointer where the windowing system forbids it (Wayland): the pointer is locked in
// place and its relative motion moves a position the layer keeps, which the pointer-position
// calls read and the move requests set.
#include "sdl/wayland.h"

#include <SDL.h>

namespace orvex::platform::native {

namespace {

// NOTE: a program that moves the pointer back after every motion (free mouse look) asks for
// a move at least once a frame while it moves; when moves stop coming for this long, the next
// motion hands the pointer back to the user instead of feeding a look that has ended.
constexpr Uint32 kLookEndsAfterMs = 1000;

bool active = false;
int x_kept = 0, y_kept = 0;
Uint32 last_move = 0;
bool move_pending = false;

} // namespace

void relative_look_warp(int x, int y) {
  if (!active) {
    if (SDL_SetRelativeMouseMode(SDL_TRUE) != 0) return;
    active = true;
  }
  x_kept = x;
  y_kept = y;
  last_move = SDL_GetTicks();
  move_pending = true;
}

bool relative_look_active() {
  return active;
}

void relative_look_position(int* x, int* y) {
  *x = x_kept;
  *y = y_kept;
}

bool relative_look_motion(const SDL_MouseMotionEvent& motion, int* screen_x, int* screen_y) {
  if (SDL_TICKS_PASSED(motion.timestamp, last_move + kLookEndsAfterMs)) {
    SDL_SetRelativeMouseMode(SDL_FALSE);
    active = false;
    move_pending = false;
    return false;
  }
  x_kept += motion.xrel;
  y_kept += motion.yrel;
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
