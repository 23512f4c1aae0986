// Native events pushed onto the null native side's queue for a window of the layer. The layer
// takes them the next time it looks at the queue, so they take the whole path from native
// event to message; the clock moves only when a test moves it.
#pragma once

#include "null_backend.h"
#include "support/wheel_input.h"

#include <platform/win32/base.h>

#include <cstdint>

namespace orvex::test {

// USB HID usage ids of the keys the tests press.
namespace key {
constexpr int A = 0x04, B = 0x05, Escape = 0x29, F4 = 0x3D, F10 = 0x43, Right = 0x4F,
              LeftShift = 0xE1, LeftAlt = 0xE2;
}
// Mouse buttons as the native side numbers them.
namespace button {
constexpr int Left = 1, Middle = 2, Right = 3;
}
namespace mods = platform::native::modifier;

// The native window id behind a top-level window.
platform::native::WindowId NATIVEID(HWND wnd);

// A key press or release of the US layout's key at that usage id, with the modifiers held; the
// event carries the key's symbol in that layout, as the native side reports it.
void PUSHKEY(HWND wnd, int key, bool down, std::uint16_t modifiers = 0, bool repeat = false);
// The same for a key whose layout gives it this symbol (what it types without modifiers).
void PUSHKEYSYMBOL(HWND wnd, int key, int symbol, bool down, std::uint16_t modifiers = 0,
                   bool repeat = false);
// The program's own move of the pointer, where the windowing system reports no motion for it.
void PUSHWARP(HWND wnd, int x, int y);
// Pointer motion to a point of the window's client area (may lie outside it).
void PUSHMOTION(HWND wnd, int x, int y);
// A press or release of button::Left, Middle or Right at a point.
void PUSHBUTTON(HWND wnd, int which, bool down, int x, int y);
// The button is released where no window of the program hears of it: the next motion shows it
// up, and no button event comes.
void PUSHRELEASEDELSEWHERE(int which);
// Another window takes the keyboard focus.
void PUSHFOCUSLOST(HWND wnd);
// The window manager asks the window to close.
void PUSHCLOSE(HWND wnd);

// Lets time pass on the layer's clock.
void ADVANCECLOCK(std::uint32_t ms);

} // namespace orvex::test
