// What the window module tells the modules that keep something per window, without naming
// them: each registers its functions here once, from the initializer of a namespace-scope
// constant in its own file, so the registrations are in place before any window exists.
// The registrations are wiring, not state: nothing that resets the layer's state clears them.
// A module's registration and its per-window state are in the same file, so a program that
// links without the module has none of that state to forget.
#pragma once

#include "native.h"

#include <platform/win32/base.h>

namespace orvex::platform {

// The steps of freeing a window, in the order they run. Children are freed before their
// parent, and every step comes after WM_DESTROY and WM_NCDESTROY, so that a window procedure
// still finds its timers, capture, queued messages and DCs while it handles them.
enum class WindowTeardown {
  Timers,         // its timers stop
  QueuedMessages, // its posted and input messages are dropped
  Input,          // a capture it holds ends, without WM_CAPTURECHANGED
  DeviceContexts, // the DCs still out for it are released
  ChildSurface,   // a child window's pixels (and their GL texture) are freed
};
inline constexpr int kWindowTeardownSteps = 5;
static_assert(static_cast<int>(WindowTeardown::ChildSurface) + 1 == kWindowTeardownSteps,
              "every teardown step has its slot");

using WindowHook = void (*)(HWND wnd);
using NativeWindowHook = void (*)(native::WindowId window);

// Registers the function of one teardown step, replacing an earlier one; returns true.
bool on_window_teardown(WindowTeardown step, WindowHook forget);
// Registers the function called when a window gets its size: at creation, before
// WM_NCCREATE, and at every MoveWindow. Returns true.
bool on_window_sized(WindowHook sized);
// Registers the function called just before a top-level window's native window is shown.
// Returns true.
bool on_native_window_shown(NativeWindowHook shown);

} // namespace orvex::platform
