// Presses of a mouse button that SDL still counts as held, which SDL itself drops.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace orvex::platform::native {

// NOTE: SDL reports a button press only when it changes the buttons as SDL counts them. When
// the window lost the focus during a drag, the release went to another program and SDL never
// saw it: SDL then drops the next real press of that button, and the program would miss it.
// On X11 the pointer's own buttons, asked of the server, tell which buttons SDL holds in
// vain; a press of one of them is then reported by the layer itself.

// Reads the window system's events into SDL's queue and compares the buttons SDL counts as
// held with the pointer's. Called before SDL's queue is read.
void check_buttons_sdl_holds();

// A release SDL reports: whether SDL dropped the press before it (the program is told of that
// press first). Forgets the button either way.
bool press_dropped_before_release(int button);

struct DroppedPress {
  std::uint32_t window; // the window under the pointer
  int x, y;             // client coordinates
  int button;           // 1 left, 2 middle, 3 right
};
// After SDL's queue is read: one press SDL dropped whose button the pointer still holds, once.
bool take_dropped_press(DroppedPress* press);

// A press SDL reported: SDL's count of that button is right again, and the window's display is
// the one asked about the pointer.
void note_sdl_press(std::uint32_t window, int button);

} // namespace orvex::platform::native
