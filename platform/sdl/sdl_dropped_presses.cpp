// Presses SDL drops because it still counts their button as held, taken from the window
// system's own messages.
#include "sdl/dropped_presses.h"

#include "sdl/outside_destroy.h"

#include <SDL_syswm.h>

#include <cstring>

namespace orvex::platform::native {

namespace {

int button_of(unsigned int x_button) {
  return x_button == Button1 ? 1 : x_button == Button2 ? 2 : x_button == Button3 ? 3 : 0;
}

Uint32 sdl_mask_of(int button) {
  return button == 1 ? SDL_BUTTON_LMASK : button == 2 ? SDL_BUTTON_MMASK : SDL_BUTTON_RMASK;
}

const XEvent* x_button_press(const SDL_Event& e) {
  if (e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11)
    return nullptr;
  const XEvent& x = e.syswm.msg->msg.x11.event;
  return x.type == ButtonPress && button_of(x.xbutton.button) ? &x : nullptr;
}

// NOTE: SDL reports a button press only when it changes the buttons as SDL counts them. When
// the window lost the focus during a drag, the release went to another program and SDL never
// saw it: SDL then drops the next real press of that button, and the program would miss it.
// SDL queues the window system's message before it handles the event, so at this moment its
// count is the one the press is about to be compared with: the message is kept exactly when
// SDL will drop the press, and every other window-system message is left out of the queue.
int SDLCALL keep_only_dropped_presses(void*, SDL_Event* e) {
  if (e->type != SDL_SYSWMEVENT) return 1;
  const XEvent* press = x_button_press(*e);
  if (!press) return 0;
  return (SDL_GetMouseState(nullptr, nullptr) & sdl_mask_of(button_of(press->xbutton.button))) ? 1
                                                                                               : 0;
}

} // namespace

void keep_presses_sdl_drops() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  SDL_SetEventFilter(keep_only_dropped_presses, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool dropped_press(const SDL_Event& e, DroppedPress* press) {
  const XEvent* x = x_button_press(e);
  if (!x) return false;
  std::uint32_t window = window_with_x_id(x->xbutton.window);
  if (!window) return false;
  *press = {window, x->xbutton.x, x->xbutton.y, button_of(x->xbutton.button)};
  return true;
}

} // namespace orvex::platform::native
