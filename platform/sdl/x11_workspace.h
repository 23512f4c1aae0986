// Whether an X window manager shows a window at all: minimised windows and windows on a
// workspace not shown.
#pragma once

#include <SDL.h>

namespace orvex::platform::native {

// NOTE: a window on a workspace that is not shown may stay mapped and viewable, with no
// minimised state that SDL reports: some window managers only mark it iconic (WM_STATE),
// others only leave its workspace (_NET_WM_DESKTOP) other than the current one
// (_NET_CURRENT_DESKTOP). True for a window on the X11 driver that either says is unseen; a
// window on every workspace (0xFFFFFFFF) is seen. Asks the server at most every 100 ms and
// answers from the last look in between, so a visible window pays next to nothing.
bool x11_window_unseen(SDL_Window* window);

} // namespace orvex::platform::native
