// Whether the X window manager shows a window: its ICCCM state and its workspace.
#include "sdl/x11_workspace.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace orvex::platform::native {

namespace {

constexpr Uint32 kLookEveryMs = 100;
constexpr unsigned long kOnEveryWorkspace = 0xFFFFFFFFul;

// The first 32-bit item of a property of the given type; false when there is none.
bool first_item(Display* display, Window window, Atom property, Atom type, unsigned long* value) {
  Atom actual = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, 1, False, type, &actual, &format, &count,
                         &after, &data) != Success ||
      !data)
    return false;
  bool found = actual == type && format == 32 && count >= 1;
  // Xlib hands 32-bit items over as longs.
  if (found) *value = reinterpret_cast<const unsigned long*>(data)[0] & 0xFFFFFFFFul;
  XFree(data);
  return found;
}

bool asked_unseen(Display* display, Window window) {
  Atom wm_state = XInternAtom(display, "WM_STATE", False);
  unsigned long state = 0;
  if (first_item(display, window, wm_state, wm_state, &state) && state == IconicState) return true;
  unsigned long desktop = 0, current = 0;
  Atom window_desktop = XInternAtom(display, "_NET_WM_DESKTOP", False);
  Atom current_desktop = XInternAtom(display, "_NET_CURRENT_DESKTOP", False);
  return first_item(display, window, window_desktop, XA_CARDINAL, &desktop) &&
         desktop != kOnEveryWorkspace &&
         first_item(display, DefaultRootWindow(display), current_desktop, XA_CARDINAL, &current) &&
         desktop != current;
}

SDL_Window* last_window = nullptr;
Uint32 last_look = 0;
bool last_answer = false;

} // namespace

bool x11_window_unseen(SDL_Window* window) {
  Uint32 now = SDL_GetTicks();
  if (window == last_window && !SDL_TICKS_PASSED(now, last_look + kLookEveryMs)) return last_answer;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  bool unseen = SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 &&
                asked_unseen(info.info.x11.display, info.info.x11.window);
  last_window = window;
  last_look = now;
  last_answer = unseen;
  return unseen;
}

} // namespace orvex::platform::native
