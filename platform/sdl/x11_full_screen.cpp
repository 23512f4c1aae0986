// The full-screen state of a window, read from and asked of the X window manager.
#include "sdl/x11_full_screen.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <initializer_list>
#include <vector>

namespace orvex::platform::native {

namespace {

// The atoms of the window's _NET_WM_STATE; empty when it has none.
std::vector<Atom> state_atoms(Display* display, Window window, Atom state) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<Atom> atoms;
  if (XGetWindowProperty(display, window, state, 0, 64, False, XA_ATOM, &type, &format, &count,
                         &after, &data) != Success ||
      !data)
    return atoms;
  if (type == XA_ATOM && format == 32) {
    const Atom* first = reinterpret_cast<const Atom*>(data);
    atoms.assign(first, first + count);
  }
  XFree(data);
  return atoms;
}

bool contains(const std::vector<Atom>& atoms, Atom wanted) {
  for (Atom a : atoms)
    if (a == wanted) return true;
  return false;
}

// Whether the window manager keeps the window minimised: the ICCCM state it sets is iconic.
bool iconic(Display* display, Window window) {
  Atom wm_state = XInternAtom(display, "WM_STATE", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, wm_state, 0, 2, False, wm_state, &type, &format, &count,
                         &after, &data) != Success ||
      !data)
    return false;
  bool result = type == wm_state && format == 32 && count >= 1 &&
                reinterpret_cast<const long*>(data)[0] == IconicState;
  XFree(data);
  return result;
}

// NOTE: SDL leaves full screen as it sees its window hidden. For a window that the window
// manager has already unmapped to minimise it, SDL does so by writing _NET_WM_STATE itself, and
// that replaces the manager's own record: the minimised window then reads as shown (without
// _NET_WM_STATE_HIDDEN) and not full screen, and a panel takes it for a visible ordinary window
// (its button then minimises it instead of bringing it back), and a manager that takes the
// property back as it restores the window may write it out at first without full screen. The
// record is put back as the manager keeps it for a minimised full-screen window: hidden, full
// screen, not focused.
bool repair_minimised_state(Display* display, Window window, Atom state, Atom full_screen) {
  if (!iconic(display, window)) return false;
  Atom hidden = XInternAtom(display, "_NET_WM_STATE_HIDDEN", False);
  Atom focused = XInternAtom(display, "_NET_WM_STATE_FOCUSED", False);
  std::vector<Atom> atoms = state_atoms(display, window, state);
  if (contains(atoms, hidden)) return false;
  std::vector<Atom> repaired;
  for (Atom a : atoms)
    if (a != focused && a != full_screen) repaired.push_back(a);
  repaired.push_back(hidden);
  repaired.push_back(full_screen);
  XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(repaired.data()),
                  static_cast<int>(repaired.size()));
  XFlush(display);
  return true;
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
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, x_window, &attributes)) return false;
  // A window the manager has unmapped is changed through its property, never by a request.
  if (attributes.map_state == IsUnmapped)
    return repair_minimised_state(display, x_window, state, full_screen);
  if (contains(state_atoms(display, x_window, state), full_screen)) return false;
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
