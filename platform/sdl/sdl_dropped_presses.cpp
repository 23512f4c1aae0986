// Presses SDL drops because it still counts their button as held, told by the pointer's own
// buttons on the X server.
#include "sdl/dropped_presses.h"

#include <SDL_syswm.h>

namespace orvex::platform::native {

namespace {

constexpr Uint32 kButtonMasks = SDL_BUTTON_LMASK | SDL_BUTTON_MMASK | SDL_BUTTON_RMASK;

Uint32 sdl_mask_of(int button) {
  return button == 1 ? SDL_BUTTON_LMASK : button == 2 ? SDL_BUTTON_MMASK : SDL_BUTTON_RMASK;
}

// Buttons SDL counts as held while the pointer does not hold them.
Uint32 held_in_vain = 0;
// Of those, the ones the pointer holds again: presses SDL dropped, not reported yet.
Uint32 pressed_again = 0;
// Of those, the ones whose release SDL has read and queued: the press before it was dropped.
Uint32 release_queued = 0;
// The window of the last press SDL reported, whose X connection is asked.
std::uint32_t press_window = 0;

void forget(Uint32 mask) {
  held_in_vain &= ~mask;
  pressed_again &= ~mask;
  release_queued &= ~mask;
}

Display* x_display_of(SDL_Window* window) {
  if (!window) return nullptr;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return info.info.x11.display;
}

// The mouse buttons the pointer holds, in SDL's masks; false where nothing can be asked.
bool pointer_buttons(Display* display, Uint32* held) {
  Window root, child;
  int root_x, root_y, x, y;
  unsigned int state = 0;
  // The answer carries the buttons on every screen, also where the pointer is on another one.
  XQueryPointer(display, DefaultRootWindow(display), &root, &child, &root_x, &root_y, &x, &y,
                &state);
  *held = ((state & Button1Mask) ? SDL_BUTTON_LMASK : 0) |
          ((state & Button2Mask) ? SDL_BUTTON_MMASK : 0) |
          ((state & Button3Mask) ? SDL_BUTTON_RMASK : 0);
  return true;
}

} // namespace

void check_buttons_sdl_holds() {
  // SDL's count here agrees with every event the program has read from SDL's queue.
  Uint32 sdl_held = SDL_GetMouseState(nullptr, nullptr) & kButtonMasks;
  if (!sdl_held) {
    forget(kButtonMasks);
    return;
  }
  SDL_Window* window = SDL_GetWindowFromID(press_window);
  if (!window) window = SDL_GetMouseFocus();
  Display* display = x_display_of(window);
  if (!display) return;
  // The server sends a client its events before the answer to a later request: after the
  // pump SDL has seen every event of the buttons from before the first question. A press
  // between the two questions shows in the second, a press and release there in SDL's count.
  Uint32 before = 0, after = 0;
  pointer_buttons(display, &before);
  SDL_PumpEvents();
  pointer_buttons(display, &after);
  sdl_held = SDL_GetMouseState(nullptr, nullptr) & kButtonMasks;
  release_queued |= (held_in_vain | pressed_again) & ~sdl_held;
  pressed_again = (pressed_again | (held_in_vain & (before | after))) & sdl_held;
  held_in_vain = sdl_held & ~(before | after) & ~pressed_again;
}

bool press_dropped_before_release(int button) {
  Uint32 mask = sdl_mask_of(button);
  bool dropped = ((held_in_vain | pressed_again | release_queued) & mask) != 0;
  forget(mask);
  return dropped;
}

bool take_dropped_press(DroppedPress* press) {
  for (int button = 1; button <= 3; ++button) {
    Uint32 mask = sdl_mask_of(button);
    if (!(pressed_again & mask)) continue;
    pressed_again &= ~mask;
    SDL_Window* window = SDL_GetMouseFocus();
    if (!window) continue;
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    *press = {SDL_GetWindowID(window), x, y, button};
    return true;
  }
  return false;
}

void note_sdl_press(std::uint32_t window, int button) {
  press_window = window;
  forget(sdl_mask_of(button));
}

} // namespace orvex::platform::native
