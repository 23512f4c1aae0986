// Window look-ups by handle, for the modules that keep something per window and need nothing
// else of the window tree (timers, DCs). window.cpp defines them.
#pragma once

#include <platform/win32/base.h>

namespace orvex::platform {

// Whether the handle names a live window.
bool window_exists(HWND wnd);
// Whether the window is the filter window or one of its descendants (0 matches all).
bool window_matches(HWND wnd, HWND filter);
// The top-level window the window belongs to; 0 for a handle that is not live.
HWND top_level_of(HWND wnd);
// True when the window and all its ancestors are visible.
bool window_visible(HWND wnd);

} // namespace orvex::platform
