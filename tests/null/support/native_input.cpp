#include "null/support/native_input.h"

#include "windowing/window.h"

#include <gtest/gtest.h>

namespace orvex::test {

namespace {

using platform::native::Event;

std::uint32_t held_buttons = 0; // bit 0 left, 1 middle, 2 right
int pointer_x = 0, pointer_y = 0;

void push(Event e) {
  e.time = platform::null_native::clock();
  platform::null_native::push_event(e);
}

// The symbol of a key in the US layout, as a native side reports it: what the key types
// without modifiers; 0 for keys that type nothing.
int us_symbol(int key) {
  if (key >= 0x04 && key <= 0x1D) return 'a' + (key - 0x04);
  if (key >= 0x1E && key <= 0x27) return "1234567890"[key - 0x1E];
  if (key >= 0x2D && key <= 0x38) return "-=[]\\\\;'`,./"[key - 0x2D];
  switch (key) {
  case 0x28: return '\r';
  case 0x29: return 0x1B;
  case 0x2A: return 0x08;
  case 0x2B: return '\t';
  case 0x2C: return ' ';
  default: return 0;
  }
}

std::uint32_t bit_of(int which) {
  return 1u << (which - 1);
}

// A pointer event at (x, y), which becomes the pointer's place, with the buttons held now.
Event pointer_event(Event::Type type, HWND wnd, int x, int y) {
  Event e{};
  e.type = type;
  e.window = NATIVEID(wnd);
  e.x = pointer_x = x;
  e.y = pointer_y = y;
  e.buttons = held_buttons;
  return e;
}

} // namespace

platform::native::WindowId NATIVEID(HWND wnd) {
  platform::Window* w = platform::lookup_window(wnd);
  EXPECT_TRUE(w && w->native) << "no native window behind " << wnd;
  return w ? w->native : 0;
}

void PUSHKEY(HWND wnd, int key, bool down, std::uint16_t modifiers, bool repeat) {
  PUSHKEYSYMBOL(wnd, key, us_symbol(key), down, modifiers, repeat);
}

void PUSHKEYSYMBOL(HWND wnd, int key, int symbol, bool down, std::uint16_t modifiers, bool repeat) {
  Event e{};
  e.type = down ? Event::Type::KeyDown : Event::Type::KeyUp;
  e.window = NATIVEID(wnd);
  e.scancode = key;
  e.symbol = symbol;
  e.repeat = repeat;
  e.modifiers = modifiers;
  push(e);
}

void PUSHWARP(HWND wnd, int x, int y) {
  push(pointer_event(Event::Type::Warped, wnd, x, y));
}

void PUSHMOTION(HWND wnd, int x, int y) {
  push(pointer_event(Event::Type::MouseMove, wnd, x, y));
}

void PUSHBUTTON(HWND wnd, int which, bool down, int x, int y) {
  held_buttons = down ? (held_buttons | bit_of(which)) : (held_buttons & ~bit_of(which));
  Event e = pointer_event(down ? Event::Type::ButtonDown : Event::Type::ButtonUp, wnd, x, y);
  e.button = which;
  push(e);
}

void PUSHWHEEL(HWND wnd, float away, float right) {
  Event e = pointer_event(Event::Type::Wheel, wnd, pointer_x, pointer_y);
  e.wheel_away = away;
  e.wheel_right = right;
  push(e);
}

void PUSHRELEASEDELSEWHERE(int which) {
  held_buttons &= ~bit_of(which);
}

void PUSHFOCUSLOST(HWND wnd) {
  Event e{};
  e.type = Event::Type::FocusLost;
  e.window = NATIVEID(wnd);
  push(e);
}

void PUSHCLOSE(HWND wnd) {
  Event e{};
  e.type = Event::Type::CloseRequest;
  e.window = NATIVEID(wnd);
  push(e);
}

void ADVANCECLOCK(std::uint32_t ms) {
  platform::null_native::advance_clock(ms);
}

} // namespace orvex::test
