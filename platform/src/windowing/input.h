// Native input becomes window messages: key codes and their lParam bits, mouse routing with
// capture and child regions, focus, cursors.
#pragma once

#include "native.h"

#include <platform/win32/messages.h>

namespace orvex::platform {

// Turns one native event into the messages that follow from it.
void handle_native_event(const native::Event& event);
// The window a mouse message made at a client point of a top-level window goes to when the
// program takes it, with the point in that window's client coordinates: the capture window if
// there is one, else the window under the point. Outside the window with no capture the
// message belongs to whatever lies there (0), unless it ends a drag (`always`): then the
// top-level window gets it.
HWND route_mouse_message(HWND top, POINT client, bool always, POINT* local);
// The program is about to show one of its top-level windows, which takes the keyboard focus.
void note_focus_taken_by_show(native::WindowId shown);
// Ends the capture, focus and cursor state that refers to a window being destroyed.
void forget_window_input(HWND wnd);
// Virtual-key code and scan code of a native key; 0 for keys without one.
struct KeyCode {
  int vk;
  int scan;
  bool extended;
};
KeyCode key_code(int hid_usage);
// The character that the key-down message types, or 0.
int translated_character(const MSG& keydown);
// The pointer's screen position as the latest mouse event reported it.
POINT last_cursor_position();

} // namespace orvex::platform
