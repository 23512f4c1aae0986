// Presses of a mouse button that SDL still counts as held, which SDL itself drops.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace orvex::platform::native {

// From now on, a press of a mouse button that SDL still counts as held reaches the event
// queue as the window system's own message, where SDL would drop it. Called once, as SDL's
// video starts: it sets SDL's event filter, which discards whatever is queued by then.
void keep_presses_sdl_drops();

struct DroppedPress {
  std::uint32_t window; // the native window
  int x, y;             // client coordinates
  int button;           // 1 left, 2 middle, 3 right
};
// The press a window-system message kept by keep_presses_sdl_drops carries; false for any
// other event.
bool dropped_press(const SDL_Event& event, DroppedPress* press);

} // namespace orvex::platform::native
