// The full-screen state as an X window manager keeps it.
#pragma once

#include <SDL.h>

namespace orvex::platform::native {

// NOTE: some X window managers drop a window's full-screen state when it is minimised and
// restored, though it still covers the screen; panels and idle logic then take it for an
// ordinary window. For a full-screen window on the X11 driver whose state lacks it, asks the
// window manager for it again and returns true. For one the window manager keeps minimised
// (unmapped, iconic) whose state SDL has overwritten, puts the minimised full-screen state back
// and returns true. Does nothing otherwise.
bool restore_full_screen_state(SDL_Window* window);

} // namespace orvex::platform::native
