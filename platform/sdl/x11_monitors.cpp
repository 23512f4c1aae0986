// The primary monitor of an X screen, through RandR's monitor list.
#include "sdl/x11_monitors.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <dlfcn.h>

namespace orvex::platform::native {

namespace {

using GetMonitors = XRRMonitorInfo* (*)(Display*, Window, Bool, int*);
using FreeMonitors = void (*)(XRRMonitorInfo*);

// NOTE: the RandR client library is loaded when first needed, as SDL loads it: the program
// keeps running on a system without it, on SDL's displays alone.
struct RandrLibrary {
  GetMonitors get = nullptr;
  FreeMonitors free = nullptr;
};

const RandrLibrary& randr() {
  static const RandrLibrary library = [] {
    RandrLibrary loaded;
    void* handle = dlopen("libXrandr.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return loaded;
    loaded.get = reinterpret_cast<GetMonitors>(dlsym(handle, "XRRGetMonitors"));
    loaded.free = reinterpret_cast<FreeMonitors>(dlsym(handle, "XRRFreeMonitors"));
    if (!loaded.get || !loaded.free) loaded.get = nullptr;
    return loaded;
  }();
  return library;
}

} // namespace

bool x11_primary_monitor(MonitorRect* monitor) {
  const RandrLibrary& library = randr();
  if (!library.get) return false;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  int opcode = 0, first_event = 0, first_error = 0, count = 0;
  bool found = false;
  if (XQueryExtension(display, "RANDR", &opcode, &first_event, &first_error)) {
    XRRMonitorInfo* monitors = library.get(display, DefaultRootWindow(display), True, &count);
    if (monitors && count > 0) {
      // No monitor marked primary: the first one stands for it.
      int primary = 0;
      for (int i = 0; i < count; ++i)
        if (monitors[i].primary) primary = i;
      const XRRMonitorInfo& m = monitors[primary];
      *monitor = {m.x, m.y, m.width, m.height};
      found = m.width > 0 && m.height > 0;
    }
    if (monitors) library.free(monitors);
  }
  XCloseDisplay(display);
  return found;
}

} // namespace orvex::platform::native
