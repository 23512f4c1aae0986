// The full-screen state of a window, read from and asked of the X window manager.
#include "sdl/x11_full_screen.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <initializer_list>

namespace orvex::platform::native {

namespace {

bool has_state(Display* display, Window window, Atom state, Atom wanted) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, state, 0, 64, False, XA_ATOM, &type, &format, &count,
                         &after, &data) != Success ||
      !data)
    return false;
  bool found = false;
  if (type == XA_ATOM && format == 32) {
    const Atom* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == wanted;
  }
  XFree(data);
  return found;
}

} // namespace

bool restore_full_screen_state(SDL_Window* window) {
  if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN)) return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  Display* display = info.info.x11.display;
  Window x_window = info.info.x11.window;
  Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  Atom full_screen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  if (has_state(display, x_window, state, full_screen)) return false;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, x_window, &attributes)) return false;
  // NOTE: a window manager that dropped the state may still count the window as full screen
  // and take a bare request to add it for one that changes nothing; leaving the state first
  // makes the request to add it one that does.
  for (long action : {0L /* remove */, 1L /* add */}) {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = x_window;
    request.xclient.message_type = state;
    request.xclient.format = 32;
    request.xclient.data.l[0] = action;
    request.xclient.data.l[1] = static_cast<long>(full_screen);
    request.xclient.data.l[3] = 1; // asked by an application
    XSendEvent(display, attributes.root, False, SubstructureNotifyMask | SubstructureRedirectMask,
               &request);
  }
  XFlush(display);
  return true;
}

} // namespace orvex::platform::native
