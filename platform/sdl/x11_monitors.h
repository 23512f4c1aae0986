// The monitors of an X screen, as its server's RandR extension lists them.
#pragma once

namespace orvex::platform::native {

struct MonitorRect {
  int x, y, width, height;
};

// NOTE: SDL counts an X screen's displays by its outputs, so monitors that split one output
// (set by the user or by a remote desktop's server) make one display the size of the whole
// screen, and it does not say which monitor is the primary one. The primary monitor of the
// screen that DISPLAY names, asked of the server itself (the first listed where none is
// marked primary); false where the server or the client library has no monitors to tell.
bool x11_primary_monitor(MonitorRect* monitor);

} // namespace orvex::platform::native
